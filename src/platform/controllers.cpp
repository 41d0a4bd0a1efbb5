/*
 * Turns SDL's joystick and game controller events into key, axis and device events. A device that
 * SDL has a mapping for is read through its controller events, another through its raw joystick
 * events, and the two never mix for one port. Direction pad and stick are kept apart in each axis
 * and merged into -1, 0 or 1 after an event, with only changes reported. Ports keep their place
 * when unplugged, so a returning device can have its old number back.
 */
#include "platform/controllers.hpp"

#include <utility>

namespace wavora {

namespace {

// Of a stick's full travel. The gap between the two is what swallows the jitter.
constexpr double pushedBeyond = 0.6;
constexpr double releasedWithin = 0.35;

constexpr std::array axisNames{"x", "y"};
/// In the order of SDL_GameControllerButton, up to the direction pad.
constexpr std::array buttonNames{"buttonA",
                                 "buttonB",
                                 "buttonX",
                                 "buttonY",
                                 "buttonSelect",
                                 "buttonMode",
                                 "buttonStart",
                                 "leftJoystickButton",
                                 "rightJoystickButton",
                                 "leftShoulderButton1",
                                 "rightShoulderButton1"};

KeyPhase phaseOf(Uint8 state) {
    return state == SDL_PRESSED ? KeyPhase::down : KeyPhase::up;
}

// These are instance ids. An added device isn't listed because its `which` is a device index,
// which `translate` handles first.
std::optional<SDL_JoystickID> sourceOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYDEVICEREMOVED: return event.jdevice.which;
    case SDL_JOYAXISMOTION: return event.jaxis.which;
    case SDL_JOYHATMOTION: return event.jhat.which;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: return event.jbutton.which;
    case SDL_CONTROLLERAXISMOTION: return event.caxis.which;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: return event.cbutton.which;
    default: return std::nullopt;
    }
}

std::string modelOf(SDL_Joystick* joystick) {
    // Thirty-two hexadecimal digits and the closing zero.
    std::array<char, 33> guid{};
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), guid.data(), guid.size());
    return guid.data();
}

std::string nameOf(SDL_Joystick* joystick) {
    const char* name = SDL_JoystickName(joystick);
    return name != nullptr ? name : "Joystick";
}

} // namespace

Controllers::Controllers() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        plug(index);
    }
}

std::vector<InputDevice> Controllers::devices() const {
    std::vector<InputDevice> plugged;
    for (const Port& port : ports_) {
        if (port.joystick) {
            plugged.push_back(port.device);
        }
    }
    return plugged;
}

Controllers::Port* Controllers::plug(int deviceIndex) {
    if (portOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) != nullptr) {
        return nullptr; // SDL also announces those that were there from the start.
    }
    Port opened;
    opened.joystick.reset(SDL_JoystickOpen(deviceIndex));
    if (!opened.joystick) {
        return nullptr;
    }
    // Null for a device that SDL has no mapping for, which sends its events to `translateUnknown`.
    opened.controller.reset(SDL_GameControllerOpen(deviceIndex));
    opened.model = modelOf(opened.joystick.get());

    // With numbers 2 and 3 given out and the first unplugged, the same model takes 2 again, while
    // another model becomes 4. Among equal models the first free port is taken.
    auto port = std::ranges::find_if(
        ports_, [&](const Port& old) { return !old.joystick && old.model == opened.model; });
    if (port == ports_.end()) {
        port = ports_.emplace(ports_.end());
    }
    constexpr int firstNumber = 2; // The remote is the first.
    // The whole port is replaced below, so its axes start afresh whatever was held when it was
    // unplugged.
    opened.device = {.descriptor = "Gamepad " + std::to_string(port - ports_.begin() + firstNumber),
                     .displayName = opened.controller ? "Gamepad" : nameOf(opened.joystick.get())};
    *port = std::move(opened);
    return &*port;
}

Controllers::Port* Controllers::portOf(SDL_JoystickID id) {
    const auto found = std::ranges::find_if(ports_, [id](const Port& port) {
        // An unplugged port has no joystick to ask, so that is checked first.
        return port.joystick && SDL_JoystickInstanceID(port.joystick.get()) == id;
    });
    return found != ports_.end() ? &*found : nullptr;
}

void Controllers::translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    if (event.type == SDL_JOYDEVICEADDED) {
        if (const Port* port = plug(event.jdevice.which)) {
            events.emplace_back(DeviceEvent{port->device, true});
        }
        return;
    }
    const auto source = sourceOf(event);
    Port* port = source ? portOf(*source) : nullptr;
    if (port == nullptr) {
        return;
    }
    if (event.type == SDL_JOYDEVICEREMOVED) {
        port->controller.reset();
        port->joystick.reset();
        // Only the handles are closed. The port stays, with its model and description, for the
        // device's return.
        events.emplace_back(DeviceEvent{port->device, false});
    } else if (SDL_JoystickGetAttached(port->joystick.get()) == SDL_TRUE) {
        // Unplugging releases the buttons that were held, which nobody meant as a choice.
        (port->controller ? translateKnown : translateUnknown)(*port, event, events);
        reportAxes(*port, events);
    }
}

// SDL sends raw joystick events for a mapped device too. They are passed over here, or each press
// would count twice.
void Controllers::translateKnown(Port& port, const SDL_Event& event, std::vector<InputEvent>& events) {
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        moveStick(port, event.caxis.axis, event.caxis.value);
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        const Uint8 button = event.cbutton.button;
        // A release counts only for the way the pad now shows: with left held and then right
        // pressed too, letting go of left keeps right.
        const auto press = [isDown = event.cbutton.state == SDL_PRESSED](Axis& axis, int way) {
            if (isDown || axis.pad == way) {
                axis.pad = isDown ? way : 0;
            }
        };
        switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: press(port.axes[0], -1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: press(port.axes[0], 1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: press(port.axes[1], -1); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: press(port.axes[1], 1); break;
        default:
            if (button < buttonNames.size()) {
                events.emplace_back(
                    KeyEvent{phaseOf(event.cbutton.state), buttonNames.at(button), port.device});
            }
        }
    }
}

void Controllers::translateUnknown(Port& port, const SDL_Event& event, std::vector<InputEvent>& events) {
    if (event.type == SDL_JOYAXISMOTION) {
        moveStick(port, event.jaxis.axis, event.jaxis.value);
    } else if (event.type == SDL_JOYHATMOTION) {
        // Each way is one bit and a diagonal sets two: up and right gives 1 across and -1 down.
        const auto points = [&event](int way) { return (event.jhat.value & way) != 0 ? 1 : 0; };
        port.axes[0].pad = points(SDL_HAT_RIGHT) - points(SDL_HAT_LEFT);
        port.axes[1].pad = points(SDL_HAT_DOWN) - points(SDL_HAT_UP);
    } else if (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) {
        events.emplace_back(KeyEvent{phaseOf(event.jbutton.state),
                                     "button" + std::to_string(event.jbutton.button), port.device});
    }
}

void Controllers::moveStick(Port& port, std::size_t axis, Sint16 position) {
    // Axes past those that a port keeps are ignored.
    if (axis >= port.axes.size()) {
        return;
    }
    int& stick = port.axes.at(axis).stick;
    const double travel = static_cast<double>(position) / SDL_JOYSTICK_AXIS_MAX;
    // Pushed to 0.7 the stick reads 1, and it still does back at 0.5, since 0.5 * 1 isn't below
    // 0.35. At 0.3 it lets go, as it does at -0.5, where the product is negative. Coming from the
    // centre, 0.5 reads 0.
    if (std::abs(travel) > pushedBeyond) {
        stick = travel > 0 ? 1 : -1;
    } else if (travel * stick < releasedWithin) {
        stick = 0;
    }
}

void Controllers::reportAxes(Port& port, std::vector<InputEvent>& events) {
    for (std::size_t i = 0; i < port.axes.size(); ++i) {
        Axis& axis = port.axes.at(i);
        // The pad wins. With the pad left and the stick right this is -1, and letting go of the
        // pad then reports 1.
        const int value = axis.pad != 0 ? axis.pad : axis.stick;
        if (std::exchange(axis.reported, value) != value) {
            events.emplace_back(AxisEvent{axisNames.at(i), static_cast<double>(value), port.device});
        }
    }
}

} // namespace wavora
