#include "drive/driver.hpp"

#include <array>

namespace wavora {

namespace {

constexpr std::size_t fingerCount = 4;
constexpr std::array pauses{0ms, 0ms, 1ms, 8ms, 40ms, 120ms, 250ms, 600ms};
constexpr Box beyondTheEdges{-40, -40, screenWidth + 40, screenHeight + 40};

/// Mashes the screen and the keys. Each burst has its own few habits out of those below, because a
/// monkey that does everything at once is back at the home before it has got far into any screen.
class Monkey {
public:
    Monkey(Driver& driver, Millis time, std::uint64_t seed)
        : driver_(driver), random_(seed), end_(driver.now() + time) {}

    void run() {
        const std::vector<Act> habits = chooseHabits();
        while (driver_.now() < end_) {
            (this->*random_.pick(habits))();
            wait(random_.pick(pauses));
        }
        for (std::size_t finger = 0; finger < fingerCount; ++finger) {
            lift(finger);
        }
    }

private:
    using Act = void (Monkey::*)();

    std::vector<Act> chooseHabits() {
        struct Habit {
            Act act;
            int percentOfBursts;
            std::size_t weight;
        };
        const bool isTv = driver_.game.global.isTv();
        const std::array habits{
            Habit{&Monkey::useFinger, isTv ? 30 : 100, 30},
            Habit{&Monkey::slap, isTv ? 15 : 60, 6},
            Habit{&Monkey::scribble, isTv ? 15 : 60, 4},
            Habit{&Monkey::useRemote, isTv ? 100 : 30, 30},
            Habit{&Monkey::useMenu, 40, 10},
            Habit{&Monkey::useController, 50, 15},
            Habit{&Monkey::plugController, 50, 1},
            Habit{&Monkey::plugStranger, 10, 1},
            Habit{&Monkey::pressExitKey, 25, 1},
            Habit{&Monkey::suspend, 30, 1},
            Habit{&Monkey::answerRequest, 70, 2},
            Habit{&Monkey::pounce, 50, 8},
            Habit{&Monkey::stare, 15, 1},
        };
        std::vector<Act> chosen;
        for (const auto& [act, percentOfBursts, weight] : habits) {
            chosen.insert(chosen.end(), chance(percentOfBursts) ? weight : 0, act);
        }
        return chosen;
    }

    bool chance(int percent) { return random_.between(1, 100) <= percent; }
    void wait(Millis time) { driver_.wait(std::clamp(end_ - driver_.now(), Millis{}, time)); }

    // Fingers.

    Point within(const Box& box) {
        return {box.left + box.width() * random_.between(0, 100) / 100,
                box.top + box.height() * random_.between(0, 100) / 100};
    }

    Point aimAt(const std::vector<Ref<Node>>& targets) {
        return within(targets.empty() ? screenBox : random_.pick(targets)->contentBounds());
    }

    /// Mostly on something that looks tappable, as a child's aim is.
    Point aim() { return chance(75) ? aimAt(driver_.targets()) : within(beyondTheEdges); }

    void send(TouchPhase phase, std::size_t finger, Point at) {
        driver_.send(TouchEvent{phase, at, static_cast<int>(finger) + 1});
    }

    /// Puts the finger down there, or drags it there.
    void touch(std::size_t finger, Point at) {
        const bool wasDown = std::exchange(fingers_.at(finger), at).has_value();
        send(wasDown ? TouchPhase::moved : TouchPhase::began, finger, at);
    }

    void lift(std::size_t finger) {
        if (const std::optional<Point> at = std::exchange(fingers_.at(finger), std::nullopt)) {
            send(chance(10) ? TouchPhase::cancelled : TouchPhase::ended, finger, *at);
        }
    }

    /// A tap, a finger that stays down, a drag or a lift, which after a drag is mostly outside.
    void poke(Point at) {
        const std::size_t finger = random_.index(fingerCount);
        if (!fingers_.at(finger) || chance(40)) {
            touch(finger, at);
        }
        if (chance(60)) {
            lift(finger);
        }
    }

    void useFinger() { poke(aim()); }

    /// The whole hand, down and up within a frame.
    void slap() {
        for (std::size_t finger = 0; finger < fingerCount; ++finger) {
            touch(finger, aim());
        }
        wait(Millis(random_.between(0, 8)));
        for (std::size_t finger = 0; finger < fingerCount; ++finger) {
            lift(finger);
        }
    }

    /// A wandering drag, which gets a little way along a glyph or through a catalogue.
    void scribble() {
        constexpr double stride = 30;
        const std::size_t finger = random_.index(fingerCount);
        Point at = aim();
        for (int moves = random_.between(3, 40); moves > 0; --moves) {
            touch(finger, at);
            at = within({at.x - stride, at.y - stride, at.x + stride, at.y + stride});
            wait(16ms);
        }
    }

    // Keys and sticks.

    /// Now and then a key goes down and stays there, or comes up long after it went down.
    void press(const std::string& keyName, const InputDevice& device) {
        for (const KeyPhase phase : {KeyPhase::down, KeyPhase::up}) {
            if (chance(95)) {
                driver_.send(KeyEvent{phase, keyName, device});
            }
        }
    }

    void useRemote() {
        constexpr std::array keys{"left", "right", "right", "up", "down", "buttonA", "buttonA", "buttonA"};
        press(random_.pick(keys), remoteControl());
    }

    /// Whatever lies above the scene: either menu, the gate, an alert.
    void useMenu() {
        if (driver_.game.global.platformName == "tvos" && chance(60)) {
            press("menu", remoteControl());
        } else {
            const Stage& stage = driver_.game.engine.stage;
            poke(aimAt(Driver::targetsIn(driver_.game.engine.alerts.isOpen() ? stage.alertLayer : stage.top)));
        }
    }

    void useController() {
        constexpr std::array keys{"buttonA", "buttonA", "buttonA", "buttonB", "buttonX", "buttonStart"};
        const std::vector<InputDevice>& plugged = driver_.machine.options.inputDevices;
        if (plugged.empty()) {
            return;
        }
        const InputDevice& device = random_.pick(plugged);
        if (chance(35)) {
            press(random_.pick(keys), device);
        } else {
            driver_.send(AxisEvent{chance(50) ? "x" : "y", random_.between(-4, 4) / 4.0, device});
        }
    }

    void plugController() { driver_.togglePlug({.descriptor = "Gamepad 2", .displayName = "Gamepad"}); }

    /// A device without a preset, which leads to the set-up scene.
    void plugStranger() {
        const std::string descriptor = "Joystick " + std::to_string(random_.between(1, 3));
        driver_.togglePlug({.descriptor = descriptor, .displayName = "Flight stick \xff"});
    }

    /// The game plays on after an "Ok", since nobody closes its window.
    void pressExitKey() {
        press("escape", remoteControl());
        if (chance(70)) {
            wait(random_.pick(pauses));
            press("escape", remoteControl());
        }
    }

    /// The lifts of the fingers that were down may arrive afterwards, or never.
    void suspend() {
        driver_.send(SystemEvent::applicationSuspend);
        if (chance(50)) {
            fingers_ = {};
        }
        driver_.send(SystemEvent::applicationResume);
    }

    /// Not the child's doing, but just as untimely: the banner comes in, or fails to.
    void answerRequest() {
        const auto picture = driver_.game.engine.resources.read("module/mMoreApps/bg_ads.png");
        driver_.machine.http.answer("", {chance(80) ? 200 : 404, picture.value_or("")});
    }

    // Timing. Most faults hide in the moment at which the game changes its mind.

    void waitForInput() {
        const Action alarm = driver_.game.engine.clock.after(end_ - driver_.now());
        driver_.waitUntil([&] { return driver_.isInputOpen() || !alarm.isRunning(); }, "the burst ends",
                          forever);
        alarm.cancel();
    }

    /// Acts in the very moment that input opens.
    void pounce() {
        waitForInput();
        driver_.game.global.isTv() ? useRemote() : useFinger();
    }

    /// Holds still until the idle timer is about to fire.
    void stare() {
        if (!driver_.isInputOpen()) {
            waitForInput();
            wait(driver_.game.global.autoTimer - random_.pick(pauses));
        }
    }

    Driver& driver_;
    Random random_;
    const Millis end_;
    std::array<std::optional<Point>, fingerCount> fingers_;
};

} // namespace

void monkey(Driver& driver, Millis time, std::uint64_t seed) {
    Monkey(driver, time, seed).run();
}

} // namespace wavora
