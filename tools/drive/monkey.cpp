#include "drive/driver.hpp"

#include <array>

namespace wavora {

namespace {

constexpr std::size_t fingerCount = 3;

/// Mashes the screen and the keys: several fingers, drags, lifts outside, presses within a frame of
/// each other, the stick, the exit key, a pulled plug, and a grown-up who switches to another app.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    void run(Millis time) {
        constexpr std::array pauses{0ms, 0ms, 1ms, 8ms, 40ms, 120ms, 250ms, 600ms};
        for (const Millis end = driver_.now() + time; driver_.now() < end;) {
            act();
            driver_.wait(std::min<Millis>(random_.pick(pauses), end - driver_.now()));
        }
        tidyUp();
    }

private:
    void act() {
        const int roll = random_.between(1, 100);
        if (roll <= 55) {
            useFinger(random_.index(fingerCount));
        } else if (roll <= 88) {
            constexpr std::array keys{"left", "right", "up", "down", "buttonA", "buttonA", "buttonA", "menu"};
            press(random_.pick(keys));
        } else if (roll <= 96) {
            useController();
        } else if (roll <= 97) {
            press("escape");
            press("escape");
        } else if (roll <= 98) {
            driver_.send(SystemEvent::applicationSuspend);
            driver_.send(SystemEvent::applicationResume);
        } else {
            driver_.send(DeviceEvent{controller_, isPlugged_ = !isPlugged_});
        }
    }

    /// Mostly on something that looks tappable, as a child's aim is.
    Point aim() {
        const std::vector<Ref<Node>> targets = driver_.targets();
        const int roll = random_.between(1, 10);
        Box box = screenBox;
        if (roll <= 6 && !targets.empty()) {
            box = random_.pick(targets)->contentBounds();
        } else if (roll == 7) {
            box = {730, 0, 790, 220}; // The drop-down menu.
        }
        return {box.left + box.width() * random_.between(0, 100) / 100,
                box.top + box.height() * random_.between(0, 100) / 100};
    }

    void useFinger(std::size_t finger) {
        std::optional<Point>& at = fingers_.at(finger);
        const int id = static_cast<int>(finger) + 1;
        const int roll = random_.between(1, 10);
        if (!at) {
            at = aim();
            driver_.send(TouchEvent{TouchPhase::began, *at, id});
        } else if (roll > 6) {
            at = aim();
            driver_.send(TouchEvent{TouchPhase::moved, *at, id});
        }
        if (roll <= 6) {
            driver_.send(TouchEvent{roll == 1 ? TouchPhase::cancelled : TouchPhase::ended, *at, id});
            at.reset();
        }
    }

    void press(const std::string& keyName, const InputDevice& device = remoteControl()) {
        driver_.send(KeyEvent{KeyPhase::down, keyName, device});
        driver_.send(KeyEvent{KeyPhase::up, keyName, device});
    }

    void useController() {
        if (!isPlugged_) {
            return;
        }
        if (random_.between(1, 3) == 1) {
            press(random_.between(0, 1) == 0 ? "buttonA" : "buttonStart", controller_);
        } else {
            driver_.send(AxisEvent{random_.between(0, 1) == 0 ? "x" : "y", random_.between(-10, 10) / 10.0,
                                   controller_});
        }
    }

    void tidyUp() {
        driver_.game.engine.stage.cancelTouches();
        if (driver_.game.engine.alerts.isOpen()) {
            press("escape");
        }
    }

    Driver& driver_;
    Random random_;
    std::array<std::optional<Point>, fingerCount> fingers_;
    const InputDevice controller_{.descriptor = "Gamepad 2", .displayName = "Gamepad"};
    bool isPlugged_ = false;
};

} // namespace

void monkey(Driver& driver, Millis time, std::uint64_t seed) {
    Monkey(driver, seed).run(time);
}

} // namespace wavora
