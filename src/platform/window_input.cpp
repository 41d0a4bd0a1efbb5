/*
 * Turns SDL's events into the game's touch, key and system events, or into nothing. Each event
 * goes by its type to a handler, which checks it against what is remembered: the mouse button, the
 * fingers and keys that are down, and whether the game is suspended. That state is how repeats and
 * endings without a beginning are dropped, so events have to be passed in as they happen, with
 * none left out.
 */
#include "platform/window_input.hpp"

#include <utility>

namespace wavora {

namespace {

constexpr int mouseFinger = 0;

const char* remoteKeyFor(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: return "buttonA";
    case SDLK_TAB:
    case SDLK_p: return "menu";
    case SDLK_ESCAPE: return "escape";
    default: return nullptr;
    }
}

} // namespace

std::optional<InputEvent> WindowInput::translate(const SDL_Event& event, Size window) {
    const auto at = [window](int x, int y) {
        // Scales each axis by itself, so the middle of a window of any shape is the middle of the
        // game's screen. The window's size mustn't be zero; Window::size gives at least 1.
        return Point{x * screenWidth / window.width, y * screenHeight / window.height};
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) {
            return std::nullopt;
        }
        return onMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended,
                       event.button.which, at(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
        return onMouse(TouchPhase::moved, event.motion.which, at(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN: return onFinger(TouchPhase::began, event.tfinger);
    case SDL_FINGERMOTION: return onFinger(TouchPhase::moved, event.tfinger);
    case SDL_FINGERUP: return onFinger(TouchPhase::ended, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return onKey(event.key);
    case SDL_WINDOWEVENT: return onWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return setSuspended(true);
    case SDL_APP_DIDENTERFOREGROUND: return setSuspended(false);
    default: return std::nullopt;
    }
}

std::optional<InputEvent> WindowInput::onMouse(TouchPhase phase, Uint32 mouse, Point at) {
    // SDL repeats a touch as a mouse, and can repeat the mouse as a touch.
    if (mouse == SDL_TOUCH_MOUSEID || isMouseDown_ == (phase == TouchPhase::began)) {
        return std::nullopt;
    }
    isMouseDown_ = phase != TouchPhase::ended;
    return TouchEvent{phase, at, mouseFinger};
}

// A finger keeps its place, and so its number, until it lifts. Two fingers get 1 and 2; if the
// first lifts, the second is still 2, and the next to come down gets 1.
std::optional<InputEvent> WindowInput::onFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) {
        return std::nullopt;
    }
    const std::optional id{std::pair{event.touchId, event.fingerId}};
    auto place = std::ranges::find(fingers_, id);
    if (place == fingers_.end()) {
        // A finger whose beginning wasn't seen has no place, and its moves and release are
        // dropped.
        if (phase != TouchPhase::began) {
            return std::nullopt;
        }
        place = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
        if (place == fingers_.end()) {
            // The vector may move its contents as it grows, so the iterator is taken anew from
            // emplace.
            place = fingers_.emplace(place);
        }
    }
    *place = phase == TouchPhase::ended ? std::nullopt : id;
    // SDL gives a finger's position as a fraction of the window, so it needs no window size.
    return TouchEvent{phase,
                      {event.x * screenWidth, event.y * screenHeight},
                      mouseFinger + 1 + static_cast<int>(place - fingers_.begin())};
}

std::optional<InputEvent> WindowInput::onKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    const char* name = remoteKeyFor(key);
    const bool isDown = event.state == SDL_PRESSED;
    const bool isShortcut = (event.keysym.mod & (KMOD_ALT | KMOD_GUI)) != 0;
    // Only presses are refused with Alt or the system key held. A release still gets through, or a
    // key pressed before the modifier would stay in keysDown_ and its next press would be lost.
    if (name == nullptr || (isDown && isShortcut)) {
        return std::nullopt;
    }
    // The game acts on releases, so one without its press (of the Enter that started it, say) is dropped.
    const bool isNews = isDown ? keysDown_.insert(key).second : keysDown_.erase(key) > 0;
    if (!isNews) {
        return std::nullopt;
    }
    return KeyEvent{isDown ? KeyPhase::down : KeyPhase::up, name, remoteControl()};
}

std::optional<InputEvent> WindowInput::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return setSuspended(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return setSuspended(false);
    default: return std::nullopt;
    }
}

std::optional<InputEvent> WindowInput::setSuspended(bool isSuspended) {
    // Stores the new state and compares the old one, so a window that is minimised and then hidden
    // suspends the game once.
    if (std::exchange(isSuspended_, isSuspended) == isSuspended) {
        return std::nullopt;
    }
    return isSuspended ? SystemEvent::applicationSuspend : SystemEvent::applicationResume;
}

} // namespace wavora
