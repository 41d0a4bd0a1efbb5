#pragma once

#include "engine/geometry.hpp"
#include "platform/sdl.hpp"

#include <optional>

namespace wavora {

/// The game's window and its renderer, accelerated where the machine has that.
class Window {
public:
    /// Fills the screen unless given a size. Throws std::runtime_error when there is no display.
    Window(const std::string& title, std::optional<Size> size);

    SDL_Renderer& renderer() const { return *renderer_; }
    /// As the mouse sees it, which on a dense screen is less than `pixels`.
    Size size() const;
    Size pixels() const;
    void setIcon(const std::string& file) const;

private:
    std::optional<Subsystem> video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

} // namespace wavora
