/*
 * Opens a file as a descriptor, then a C stream, then SDL's reader, each taking over the one
 * before.
 */
#include "platform/sdl.hpp"

#include "engine/files.hpp"

#include <cstdio>
#include <unistd.h>

namespace wavora {

SDL_RWops* readingOf(const std::string& file) {
    const int descriptor = openToRead(file);
    std::FILE* stream = descriptor >= 0 ? ::fdopen(descriptor, "rb") : nullptr;
    if (stream == nullptr) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        SDL_SetError("Couldn't open %s", file.c_str()); // As SDL says it.
        return nullptr;
    }
    // SDL_TRUE makes the reader close the stream, and the descriptor with it.
    SDL_RWops* reading = SDL_RWFromFP(stream, SDL_TRUE);
    if (reading == nullptr) {
        std::fclose(stream);
    }
    return reading;
}

} // namespace wavora
