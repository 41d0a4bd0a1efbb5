/*
 * Bundles the machine's devices, lends them to an engine and turns the loop that runs it. Each
 * turn passes time, takes the waiting SDL events, delivers finished requests and pictures, then
 * draws and presents. While the input is suspended, the loop sleeps until an event comes, and a
 * turn ends once the events are taken.
 */
#include "platform/desktop.hpp"

#include "engine/engine.hpp"
#include "platform/controllers.hpp"
#include "platform/curl_http.hpp"
#include "platform/curl_network.hpp"
#include "platform/desktop_launcher.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/mixer.hpp"
#include "platform/painter.hpp"
#include "platform/pictures.hpp"
#include "platform/window.hpp"
#include "platform/window_input.hpp"

#include <malloc.h>

namespace wavora {

namespace {

Millis now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

} // namespace

/// In the order in which they need each other. Missing assets are noticed before a window opens.
struct Desktop::Parts {
    Parts(const DesktopOptions& options, DesktopLog& log)
        : pictures(options.assetsDirectory, {}), window(options.title, options.window),
          painter(window.renderer(), pictures.fonts()), mixer(options.assetsDirectory, workers, log),
          http({}, [&log](const std::string& line) { log.warn(line); }) {
        pictures.setScreenPixels(window.pixels());
        pictures.decodeOn(workers, foreignLane);
        window.setIcon(options.assetsDirectory + "/" + options.icon);
    }

    // Made first and so destroyed last, after the pictures and the mixer that are given it.
    Workers workers;
    /// Pictures from outside, which are stopped before it goes.
    Workers foreignLane{1};
    Pictures pictures;
    Window window;
    Painter painter;
    Mixer mixer;
    Controllers controllers;
    WindowInput input;
    CurlNetwork network;
    CurlHttp http;
    DesktopLauncher launcher;
    DrawList drawList;
};

Desktop::Desktop(const DesktopOptions& options)
    : log_(options.log), parts_(std::make_unique<Parts>(options, log_)) {
    // Pixels and samples get pages of their own, which go back to the system the moment they are freed.
    constexpr int largeBlockBytes = 128 * 1024;
    // A threshold set by hand also stops glibc from raising it as large blocks are freed.
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
}

Desktop::~Desktop() {
    // Members go only after this body, so without the reset the window would outlast SDL_Quit.
    parts_.reset();
    SDL_Quit();
}

Devices Desktop::devices() {
    return {parts_->pictures, parts_->mixer, parts_->network, *this, parts_->http, parts_->launcher};
}

void Desktop::run(Engine& engine) {
    engine.handle(SystemEvent::applicationStart);
    FramePacer pacer{now()};
    while (!isQuitting_) {
        if (parts_->input.isSuspended()) {
            // Given null, this leaves the event queued for `takeInput`. The new pacer counts from
            // the waking, so the game doesn't live through the time asleep.
            SDL_WaitEvent(nullptr);
            pacer = FramePacer{now()};
        }
        runFrame(engine, pacer.beginFrame(now()));
        // Negative when the turn overran, and then sleep_for returns at once.
        std::this_thread::sleep_for(pacer.nextFrame() - now());
    }
    engine.handle(SystemEvent::applicationExit);
}

void Desktop::runFrame(Engine& engine, Millis step) {
    // Time first, so that a clip started by a tap begins at the same moment in the game and in the room.
    if (!parts_->input.isSuspended()) {
        engine.clock.advance(step);
    }
    takeInput(engine);
    // Asked again, as the events just taken may have suspended the game.
    if (parts_->input.isSuspended()) {
        return;
    }
    parts_->http.deliver();
    parts_->pictures.deliver();
    engine.clock.advance(0ms);
    parts_->mixer.update();
    parts_->pictures.setScreenPixels(parts_->window.pixels());
    engine.stage.draw(parts_->drawList);
    parts_->painter.paint(parts_->drawList);
    SDL_RenderPresent(&parts_->window.renderer());
}

void Desktop::takeInput(Engine& engine) {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            quit();
        } else if (auto meaning = parts_->input.translate(event, parts_->window.size())) {
            events.push_back(std::move(*meaning));
        } else {
            parts_->controllers.translate(event, events);
        }
    }
    for (const InputEvent& event : events) {
        engine.handle(event);
        if (std::holds_alternative<SystemEvent>(event)) {
            // The whole queue has been translated by now, so a suspension that also ended within
            // it leaves the mixer playing.
            parts_->mixer.setPaused(parts_->input.isSuspended());
        }
    }
}

std::vector<InputDevice> Desktop::inputDevices() {
    return parts_->controllers.devices();
}

std::size_t Desktop::memoryBytes() const {
    const auto heap = mallinfo2();
    // Blocks that malloc maps on their own, as it does from the threshold set above, count in
    // hblkhd and not in uordblks.
    return heap.uordblks + heap.hblkhd;
}

void Desktop::keepScreenAwake() {
    SDL_DisableScreenSaver();
}

} // namespace wavora
