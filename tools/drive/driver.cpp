/*
 * Runs the game on a virtual clock that moves only while a caller waits. The machine supplies
 * devices and options, the game is built on it, and what happens goes to the `onEvent` callback as
 * a trace. Every wait comes down to `fireNext`, which lets one thing happen at a time, and
 * `reportChanges` follows each of these and each input, so a change is traced at the moment it
 * occurs. Scene entries are counted in `visit_`, by which waits notice that the scene has changed.
 */
#include "drive/driver.hpp"

#include "app/startup.hpp"
#include "engine/log_line.hpp"
#include "platform/screenshot.hpp"

#include <cstdlib>
#include <filesystem>

namespace wavora {

namespace {

// Fills in the directory before any device reads it. On Linux the link names the running
// executable, so /opt/game/drive gives /opt/game/assets, whatever the working directory is.
DriverOptions withAssets(DriverOptions options) {
    if (options.assetsDirectory.empty()) {
        options.assetsDirectory = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    }
    return options;
}

// A group goes in before its children, and these in their own order, at any depth.
void collect(const Ref<Node>& node, std::vector<Ref<Node>>& found) {
    found.push_back(node);
    if (const auto* group = dynamic_cast<const Group*>(node.get())) {
        for (const Ref<Node>& child : group->children()) {
            collect(child, found);
        }
    }
}

} // namespace

std::vector<Ref<Node>> everythingIn(const Ref<Node>& node) {
    std::vector<Ref<Node>> found;
    collect(node, found);
    return found;
}

TemporaryDirectory::TemporaryDirectory() : path_(std::filesystem::temp_directory_path() / "wavora-XXXXXX") {
    // mkdtemp overwrites the six X's in place, so `path_` holds the real name afterwards.
    if (mkdtemp(path_.data()) == nullptr) {
        throw DriverError("cannot make a temporary directory");
    }
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing, as a destructor must not
    // let an exception out.
    std::filesystem::remove_all(path_, ignored);
}

// `options` is declared before the devices and so is complete, assets included, when they are
// built from it.
HeadlessMachine::HeadlessMachine(DriverOptions driverOptions)
    : options(withAssets(std::move(driverOptions))), pictures(options.assetsDirectory, options.screenPixels),
      speaker(options.assetsDirectory) {
    if (options.documentsDirectory.empty()) {
        // The machine owns this directory, so the game's files last as long as the machine does.
        options.documentsDirectory = documents_.emplace().path();
    }
}

GameOptions HeadlessMachine::gameOptions() {
    Config config = loadConfig(options.assetsDirectory + "/config.json");
    config.probe.host = "probe.invalid"; // Without a host the game would not ask at all.
    // Runs after the host is set, so a caller can still replace that too.
    if (options.configure) {
        options.configure(config);
    }
    return {.engine = {options.assetsDirectory, options.documentsDirectory, options.seed, options.fileCalls},
            .platformName = options.platformName,
            .environment = options.environment,
            .config = config};
}

void HeadlessMachine::log(std::string_view line) {
    if (options.onLog) {
        options.onLog(loggable(line));
    }
}

// Counts every probe, whatever it asks for, and answers at once from the options.
bool HeadlessMachine::canConnect(const std::string& /*host*/, int /*port*/, Millis /*timeout*/) {
    ++probeCount;
    return options.isOnline;
}

Driver::Driver(DriverOptions options)
    : machine(std::move(options)), game(machine.devices(), machine.gameOptions()) {
    using enum TraceEvent::Kind;
    const auto reportMissing = [this](const std::string& path) { report(missing, path); };
    // The subscriptions are in place before the game starts, so that the first scene and its clips
    // are traced as well.
    subscriptions_ = {
        game.engine.scenes.entering.listen([this](const std::string& name) {
            // Changes left over from the scene before are written ahead of the new scene's line.
            reportChanges();
            ++visit_;
            report(scene, name);
        }),
        game.engine.audio.clipStarted.listen([this](const Sound& sound) {
            reportChanges();
            report(clip, sound->path, sound->duration.count());
        }),
        game.engine.audio.clipMissing.listen(reportMissing),
        game.engine.stage.pictureMissing.listen(reportMissing),
    };
    startUp(game);
    send(SystemEvent::applicationStart);
}

void Driver::report(TraceEvent::Kind kind, const std::string& name, double value) const {
    if (machine.options.onEvent) {
        machine.options.onEvent({now(), kind, name, value});
    }
}

// Compares with what was last reported and stores the new state in the same step, so each change
// gives one event. Both start as closed and zero, and a game that begins that way reports nothing.
// It looks at `isTouch` alone, whereas `isInputOpen` also asks that no scene change is under way.
void Driver::reportChanges() {
    const bool isOpen = !game.global.isTouch;
    if (std::exchange(wasOpen_, isOpen) != isOpen) {
        report(TraceEvent::Kind::input, {}, isOpen ? 1 : 0);
    }
    if (std::exchange(lastCount_, game.global.countScreen) != game.global.countScreen) {
        report(TraceEvent::Kind::count, {}, lastCount_);
    }
}

// Returns once the change is requested, without waiting for the scene to be entered. Input is
// locked first, so a `ready` that follows cannot return on the old scene's open input.
void Driver::gotoScene(const std::string& name) {
    SceneManager& scenes = game.engine.scenes;
    if (!scenes.has(name)) {
        throw DriverError("there is no scene " + name);
    }
    waitUntil([&scenes] { return !scenes.isChanging(); }, "the scene change ends");
    game.global.isTouch = true;
    game.gbView.clearForHome();
    scenes.gotoScene(name);
    reportChanges();
}

// Lets one thing happen, at `limit` at the latest, and returns false when nothing is left to do.
// With frames of 16 ms and a limit of 40 ms it tries 16, 32 and then 40, and the next frame is 48.
// A frame is passed only when nothing more fires in it. With `frameTime` left at `forever` the
// loop is skipped.
bool Driver::fireNext(Millis limit) {
    if (machine.pictures.deliver()) {
        return true;
    }
    for (; nextFrame_ < limit; nextFrame_ += machine.options.frameTime) {
        if (game.engine.clock.fireNext(nextFrame_)) {
            return true;
        }
    }
    return game.engine.clock.fireNext(limit);
}

void Driver::wait(Millis time) {
    const Millis end = now() + time;
    while (fireNext(end)) {
        reportChanges();
    }
}

// The condition is tested before any time passes, so one that already holds costs nothing. It is
// tested again after each single event, and so is seen as soon as it holds.
void Driver::waitUntil(const std::function<bool()>& condition, const std::string& what, Millis limit) {
    const Millis end = now() + limit;
    while (!condition()) {
        if (!fireNext(end)) {
            throw DriverError("waited in vain until " + what + " in " + sceneName());
        }
        reportChanges();
    }
}

void Driver::ready() {
    // The visit is noted at the call, so a scene entered during the wait ends it even if input
    // never opens.
    waitUntil([this, first = visit_] { return isInputOpen() || visit_ != first; }, "input opens");
}

void Driver::waitForNextScene() {
    waitUntil([this, first = visit_] { return visit_ != first; }, "the next scene is entered");
}

void Driver::send(const InputEvent& event) {
    game.engine.handle(event);
    reportChanges();
}

void Driver::tap(Point at) {
    send(TouchEvent{TouchPhase::began, at});
    send(TouchEvent{TouchPhase::ended, at});
}

// Translates to the game's own key names: "fire" is sent as "buttonA" and "start" as "menu".
void Driver::key(const std::string& name) {
    const std::map<std::string, std::string> keyNames{{"left", "left"}, {"right", "right"},  {"up", "up"},
                                                      {"down", "down"}, {"fire", "buttonA"}, {"start", "menu"}};
    if (!keyNames.contains(name)) {
        throw DriverError("the remote has no key " + name);
    }
    press(keyNames.at(name), remoteControl());
}

void Driver::press(const std::string& keyName, const InputDevice& device) {
    send(KeyEvent{KeyPhase::down, keyName, device});
    wait(1ms);
    send(KeyEvent{KeyPhase::up, keyName, device});
    wait(2ms);
}

void Driver::togglePlug(const InputDevice& device) {
    std::vector<InputDevice>& plugged = machine.options.inputDevices;
    const bool wasIn =
        std::erase_if(plugged, [&](const InputDevice& one) { return one.descriptor == device.descriptor; }) > 0;
    // The list changes before the event goes out, so a game that asks for its devices while
    // handling it sees the new state.
    if (!wasIn) {
        plugged.push_back(device);
    }
    send(DeviceEvent{device, !wasIn});
}

void Driver::skip() {
    callHook(game.global.autoNext);
    if (game.global.isTv()) {
        game.presetControls.resetSelectControls(Reset::drop);
    }
}

// A hook that is missing at the start fails at once instead of after the full wait. A visit that
// is ending lets the call through though input is still locked.
void Driver::callHook(const Callback& hook) {
    if (!hook) {
        throw DriverError(sceneName() + " has no such hook");
    }
    waitUntil([this] { return !game.global.isTouch || game.global.isVisitEnding; }, "input opens");
    game.gbView.pauseMenu.close();
    game.gbView.hideMenu();
    // `hook` refers to the game's own member, which may have been emptied while time passed.
    if (hook) {
        hook();
    }
    reportChanges();
}

DrawList Driver::drawList() const {
    DrawList list;
    game.engine.stage.draw(list);
    return list;
}

std::vector<Ref<Node>> Driver::targetsIn(const Ref<Node>& group) {
    std::vector<Ref<Node>> found = everythingIn(group);
    std::erase_if(found, [](const Ref<Node>& node) { return !node->touch || !node->isShowing(); });
    return found;
}

// Tries 25 points of the part that is on the screen, from the middle row and the middle of each
// row outwards. In a box from 0 to 100 these are (50, 50), (30, 50), (70, 50) and so on. No result
// means that none of these points worked, so a very small uncovered spot can be missed.
std::optional<Point> Driver::reach(const Ref<Node>& target) const {
    const Box box = target->contentBounds().intersected(screenBox);
    if (box.width() <= 0 || box.height() <= 0) {
        return std::nullopt;
    }
    const auto fractions = {0.5, 0.3, 0.7, 0.1, 0.9};
    for (const double down : fractions) {
        for (const double across : fractions) {
            const Point point{box.left + across * box.width(), box.top + down * box.height()};
            const auto listeners = game.engine.stage.listenersAt(point);
            if (!listeners.empty() && listeners.front() == target) {
                return point;
            }
        }
    }
    return std::nullopt;
}

void Driver::shot(const std::string& file) {
    if (!saveScreenshot(machine.pictures, drawList(), file)) {
        throw DriverError("cannot write " + file);
    }
}

} // namespace wavora
