#pragma once

#include "engine/input.hpp"
#include "platform/sdl.hpp"

#include <set>
#include <vector>

namespace wavora {

/// What happens to the window, as the game sees it: the mouse is one more finger, the keyboard is the
/// remote, and a window that is put away suspends the game.
class WindowInput {
public:
    /// What the event means to the game, if anything. `window` is its size as the mouse sees it.
    std::optional<InputEvent> translate(const SDL_Event& event, Size window);

    bool isSuspended() const { return isSuspended_; }

private:
    std::optional<InputEvent> onMouse(TouchPhase phase, Uint32 mouse, Point at);
    std::optional<InputEvent> onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event);
    std::optional<InputEvent> onKey(const SDL_KeyboardEvent& event);
    std::optional<InputEvent> onWindow(const SDL_WindowEvent& event);
    std::optional<InputEvent> setSuspended(bool isSuspended);

    bool isMouseDown_ = false;
    /// The fingers that are down, each in the first place that was free.
    std::vector<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>> fingers_;
    std::set<SDL_Keycode> keysDown_;
    bool isSuspended_ = false;
};

} // namespace wavora
