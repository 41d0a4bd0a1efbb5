#pragma once

#include "engine/geometry.hpp"

#include <optional>
#include <string>
#include <variant>

namespace wavora {

enum class TouchPhase { began, moved, ended, cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    Point at; ///< In content units.
    int finger = 0;

    bool isLift() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

struct InputDevice {
    std::string descriptor;  ///< Tells it from every other device: "Gamepad 1" is the remote.
    std::string displayName; ///< What kind it is, and so which preset it gets.
    std::string type = "joystick";
};

enum class KeyPhase { down, up };

/// The remote's keys are "left", "right", "up", "down", "buttonA" (fire), "menu" (start) and "escape".
struct KeyEvent {
    KeyPhase phase = KeyPhase::down;
    std::string keyName;
    std::optional<InputDevice> device;
};

struct AxisEvent {
    std::string axis; ///< "x" or "y".
    double value = 0; ///< From -1 (left, up) to 1.
    std::optional<InputDevice> device;
    std::optional<double> accuracy;
};

struct DeviceEvent {
    InputDevice device;
    bool isConnected = true;
};

enum class SystemEvent { applicationStart, applicationSuspend, applicationResume, applicationExit };

/// Everything that reaches the game from outside, as plain data.
using InputEvent = std::variant<TouchEvent, KeyEvent, AxisEvent, DeviceEvent, SystemEvent>;

/// The TV's remote, which the keyboard stands in for.
inline InputDevice remoteControl() {
    return {.descriptor = "Gamepad 1", .displayName = "Remote", .type = "directionalPad"};
}

} // namespace wavora
