/*
 * Sends each input event, by its type, to the stage, to an open alert or to the signals. Touches,
 * keys and sticks depend on whether an alert is open or the scene is changing; system events go
 * out regardless.
 */
#include "engine/engine.hpp"

namespace wavora {

Engine::Engine(const Devices& machine, const EngineOptions& options)
    : devices(machine), resources(options.assetsDirectory),
      documents(options.documentsDirectory, options.fileCalls), random(options.seed),
      stage(clock, machine.graphics), audio(clock, machine.speaker), scenes(stage), alerts(stage) {
    const auto logMissing = [this](const std::string& path) { log("Cannot load " + path); };
    subscriptions_ = {stage.pictureMissing.listen(logMissing), audio.clipMissing.listen(logMissing)};
}

// The signals are declared after `scenes`, so member destruction alone would end them first;
// clearing the scenes here lets them go while `keys` and `axes` still exist.
Engine::~Engine() {
    shutDown();
}

void Engine::shutDown() {
    clock.cancelAll();
    scenes.clear();
}

void Engine::handle(const InputEvent& event) {
    std::visit([this](const auto& one) { route(one); }, event);
}

void Engine::route(const TouchEvent& event) {
    // An alert's veil keeps touches from everything behind it.
    if (alerts.isOpen() || !scenes.isChanging()) {
        stage.dispatch(event);
    }
}

void Engine::route(const KeyEvent& event) {
    // Asked first, so an open alert gets its keys even while the scene changes.
    if (alerts.isOpen()) {
        alerts.onKey(event);
    } else if (!scenes.isChanging()) {
        keys.emit(event);
    }
}

void Engine::route(const AxisEvent& event) {
    if (alerts.isOpen()) {
        alerts.onAxis(event);
    } else if (!scenes.isChanging()) {
        axes.emit(event);
    }
}

void Engine::route(SystemEvent event) {
    if (event == SystemEvent::applicationSuspend) {
        stage.cancelTouches(); // Their lifts will never be reported.
    }
    // Emitted after the cancelling, so listeners to a suspend run once the touches have been
    // dropped.
    systemEvents.emit(event);
}

} // namespace wavora
