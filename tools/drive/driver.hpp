#pragma once

#include "drive/inert_devices.hpp"
#include "platform/pictures.hpp"
#include "platform/silent_speaker.hpp"
#include "shell/game.hpp"

#include <stdexcept>

namespace wavora {

/// Something that the driver was asked to do could not be done.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One line of a run's trace.
struct TraceEvent {
    enum class Kind { scene, clip, input, count, missing };

    Millis time{};
    Kind kind = Kind::scene;
    std::string name; ///< The scene, the clip's file, or the file that is missing.
    double value = 0; ///< The clip's length, whether input is open, or the count.

    friend bool operator==(const TraceEvent&, const TraceEvent&) = default;
};

struct DriverOptions {
    std::string platformName = "linux";
    std::string environment = "device";
    std::uint64_t seed = 1;
    bool isOnline = false; ///< What the probe answers. No connection is ever opened.
    Size screenPixels{screenWidth, screenHeight};
    Millis frameTime = forever;     ///< If given, time passes in steps of this length, as in a window.
    std::string documentsDirectory; ///< A temporary one, unless given.
    std::string assetsDirectory;    ///< The one next to the executable, unless given.
    FileCalls fileCalls;
    std::function<void(Config&)> configure; ///< Changes the packaged configuration.
    std::vector<InputDevice> inputDevices;
    std::function<void(const TraceEvent&)> onEvent;
    std::function<void(std::string_view)> onLog;
};

/// A directory that is deleted with its content when this goes.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/// The machine of a game that has no window, no sound card and no network.
class HeadlessMachine final : public System, public Network {
public:
    explicit HeadlessMachine(DriverOptions driverOptions);

    DriverOptions options;
    Pictures pictures;
    SilentSpeaker speaker;
    InertHttp http;
    InertLauncher launcher;
    int probeCount = 0;
    bool hasQuit = false;

    Devices devices() { return {pictures, speaker, *this, *this, http, launcher}; }
    GameOptions gameOptions();

    void log(std::string_view line) override;
    void quit() override { hasQuit = true; }
    std::vector<InputDevice> inputDevices() override { return options.inputDevices; }
    bool canConnect(const std::string& host, int port, Millis timeout) override;

private:
    std::optional<TemporaryDirectory> documents_;
};

/// The real game on a virtual clock, fed real input. It starts at the home.
class Driver {
public:
    static constexpr Millis patience = 120s;

    explicit Driver(DriverOptions options = {});

    HeadlessMachine machine;
    Game game;

    Millis now() const { return game.engine.clock.now(); }
    const std::string& sceneName() const { return game.engine.scenes.currentName(); }
    /// Goes up by one whenever a scene is entered.
    int visit() const { return visit_; }
    bool isInputOpen() const { return !game.global.isTouch && !game.engine.scenes.isChanging(); }

    /// Enters the scene as the rotation would, with input locked.
    void gotoScene(const std::string& name);
    void wait(Millis time);
    /// Lets time pass until the condition holds, and fails when it still doesn't after `limit`.
    void waitUntil(const std::function<bool()>& condition, const std::string& what, Millis limit = patience);
    /// Until input is open or the scene changes.
    void ready();
    void waitForNextScene();

    void send(const InputEvent& event);
    void tap(Point at);
    /// Presses and releases one of the remote's "left", "right", "up", "down", "fire" and "start".
    /// The press takes 3 ms, by the end of which the game has answered it.
    void key(const std::string& name);
    /// The same for any key of any device.
    void press(const std::string& keyName, const InputDevice& device);
    /// Plugs the device in, or pulls its plug if it is in.
    void togglePlug(const InputDevice& device);
    /// These call the hooks as the menu does, and so not before input is open.
    void autoplay() { callHook(game.global.autoPlay); }
    void skip();

    DrawList drawList() const;
    /// The scene's showing objects that have a touch handler, from back to front.
    std::vector<Ref<Node>> targets() const { return targetsIn(game.engine.scenes.current()->view); }
    static std::vector<Ref<Node>> targetsIn(const Ref<Node>& group);
    /// A point on the screen at which a finger reaches the object before any other.
    std::optional<Point> reach(const Ref<Node>& target) const;
    void shot(const std::string& file);

private:
    bool fireNext(Millis limit);
    void callHook(const Callback& hook);
    void report(TraceEvent::Kind kind, const std::string& name, double value = 0) const;
    void reportChanges();

    Millis nextFrame_ = machine.options.frameTime;
    int visit_ = 0;
    bool wasOpen_ = false;
    int lastCount_ = 0;
    std::vector<Subscription> subscriptions_;
};

/// An object and everything in it, from back to front.
std::vector<Ref<Node>> everythingIn(const Ref<Node>& node);

/// Plays the current screen by input alone, until the next scene is entered. It knows no answers: it
/// tries what is on the screen, once it has closed whatever lies over it. Fails if the demonstration has to
/// take over.
void solve(Driver& driver);

/// Random input for that long, as a toddler gives it. The same seed gives the same input. It ends with
/// no finger down, but leaves open what it has opened and plugged in what it has plugged in.
void monkey(Driver& driver, Millis time, std::uint64_t seed);

} // namespace wavora
