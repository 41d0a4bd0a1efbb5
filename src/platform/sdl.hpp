#pragma once

#include <SDL.h>
#include <memory>
#include <stdexcept>
#include <string>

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
SDL_RWops* readingOf(const std::string& file);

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
