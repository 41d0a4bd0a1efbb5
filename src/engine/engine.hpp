#pragma once

#include "engine/alerts.hpp"
#include "engine/audio.hpp"
#include "engine/clock.hpp"
#include "engine/files.hpp"
#include "engine/random.hpp"
#include "engine/scene_manager.hpp"
#include "engine/stage.hpp"

namespace wavora {

struct EngineOptions {
    std::string assetsDirectory;
    std::string documentsDirectory;
    std::uint64_t seed = 0;
    FileCalls fileCalls; ///< How the documents are saved.
};

/// A 2D engine with no loop of its own. Whoever runs it feeds it input with `handle`, lets time pass
/// with `clock.advance` and draws what `stage.draw` lists: a window does so sixty times a second, a
/// test as fast as it can. The same seed and the same input give the same run.
class Engine {
public:
    Engine(const Devices& machine, const EngineOptions& options);
    ~Engine();

    const Devices devices;
    const Folder resources; ///< The packaged files.
    const Folder documents; ///< The files that the game keeps.
    Random random;
    Clock clock;
    Stage stage;
    Audio audio;
    SceneManager scenes;
    Alerts alerts;

    Signal<KeyEvent> keys;
    Signal<AxisEvent> axes;
    Signal<DeviceEvent> deviceChanges;
    Signal<SystemEvent> systemEvents;

    /// Touches, keys and sticks go to an open alert and nowhere else, and are dropped while the scene changes.
    void handle(const InputEvent& event);
    void log(std::string_view line) const { devices.system.log(line); }

    /// Ends everything that runs and destroys the scenes, while what they refer to is still there.
    void shutDown();

private:
    void route(const TouchEvent& event);
    void route(const KeyEvent& event);
    void route(const AxisEvent& event);
    void route(const DeviceEvent& event) const { deviceChanges.emit(event); }
    void route(SystemEvent event);

    std::vector<Subscription> subscriptions_;
};

} // namespace wavora
