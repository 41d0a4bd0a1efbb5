#include "platform/window.hpp"

#include "platform/picture_file.hpp"
#include "platform/quiet_errors.hpp"

namespace wavora {

namespace {

/// For want of a display SDL falls back on a driver that shows nothing. That will do only if asked for.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool showsNothing = driver == "offscreen" || driver == "dummy" || driver == "evdev";
    return !showsNothing || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
}

Size desktopSize() {
    SDL_Rect bounds{};
    SDL_GetDisplayBounds(0, &bounds);
    return {static_cast<double>(bounds.w), static_cast<double>(bounds.h)};
}

template <class Thing, class Getter>
Size sizeOf(Thing* thing, Getter get) {
    int width = 0;
    int height = 0;
    get(thing, &width, &height);
    return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

} // namespace

Window::Window(const std::string& title, std::optional<Size> size) {
    // A child's first tap counts, also when it is the one that brings the window to the front.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, title.c_str());

    const QuietErrors quiet;
    if (!video_.emplace(SDL_INIT_VIDEO).isRunning() || !hasDisplay()) {
        throw std::runtime_error("there is no display to open the game's window on");
    }
    SDL_StopTextInput(); // Or an on-screen keyboard might come up.

    const auto [width, height] = size ? *size : desktopSize();
    const Uint32 mode = size ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(width), static_cast<int>(height),
                                   mode | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    // Making the renderer may make the window anew, which is quick and unseen only while it is hidden.
    renderer_.reset(window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr);
    if (!renderer_) {
        throw SdlError("cannot open the game's window");
    }
    SDL_ShowWindow(window_.get());
}

Size Window::size() const {
    return sizeOf(window_.get(), SDL_GetWindowSize);
}

Size Window::pixels() const {
    return sizeOf(renderer_.get(), SDL_GetRendererOutputSize);
}

void Window::setIcon(const std::string& file) const {
    if (const Surface icon = readPicture(file)) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
}

} // namespace wavora
