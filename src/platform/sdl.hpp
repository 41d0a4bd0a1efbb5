#pragma once

#include "engine/files.hpp"

#include <SDL.h>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace wavora {

template <auto release>
struct Releaser {
    template <class Resource>
    void operator()(Resource* resource) const {
        release(resource);
    }
};

/// Owns something of a C library's, which `release` gives back.
template <class Resource, auto release>
using Owned = std::unique_ptr<Resource, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// What failed, and SDL's reason for it.
struct SdlError : std::runtime_error {
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

/// A file for a library of SDL's to read, which it closes. Opened here, as SDL would leave it open for a
/// program that the game starts meanwhile. Null, with SDL's error saying why, when it can't be opened.
inline SDL_RWops* readingOf(const std::string& file) {
    const int descriptor = openToRead(file);
    std::FILE* stream = descriptor >= 0 ? ::fdopen(descriptor, "rb") : nullptr;
    if (stream == nullptr) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        SDL_SetError("Couldn't open %s", file.c_str()); // As SDL says it.
        return nullptr;
    }
    SDL_RWops* reading = SDL_RWFromFP(stream, SDL_TRUE);
    if (reading == nullptr) {
        std::fclose(stream);
    }
    return reading;
}

/// Keeps a part of SDL running, if it can be started, for as long as it lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flags) : flags_(flags), isRunning_(SDL_InitSubSystem(flags) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (isRunning_) {
            SDL_QuitSubSystem(flags_);
        }
    }

    bool isRunning() const { return isRunning_; }

private:
    Uint32 flags_;
    bool isRunning_;
};

} // namespace wavora
