#pragma once

#include "engine/input.hpp"
#include "platform/sdl.hpp"

#include <array>
#include <vector>

namespace wavora {

/// The game controllers and joysticks. One that SDL knows is a "Gamepad" with named buttons; any other
/// has its own name and numbered buttons. Sticks and direction pads alike are the axes "x" and "y",
/// which report -1, 0 or 1 and only when that changes: one push is one event, however the hand shakes.
class Controllers {
public:
    Controllers();

    std::vector<InputDevice> devices() const;
    /// Appends what the event means to the game, if anything.
    void translate(const SDL_Event& event, std::vector<InputEvent>& events);

private:
    struct Axis {
        int stick = 0;
        int pad = 0;
        int reported = 0;
    };

    /// It stays after unplugging, so that the same model comes back as the device that was set up.
    struct Port {
        InputDevice device;
        std::string model;
        Owned<SDL_Joystick, SDL_JoystickClose> joystick;
        Owned<SDL_GameController, SDL_GameControllerClose> controller; ///< Null when SDL doesn't know it.
        std::array<Axis, 2> axes;
    };

    Port* plug(int deviceIndex);
    Port* portOf(SDL_JoystickID id);
    static void translateKnown(Port& port, const SDL_Event& event, std::vector<InputEvent>& events);
    static void translateUnknown(Port& port, const SDL_Event& event, std::vector<InputEvent>& events);
    static void moveStick(Port& port, std::size_t axis, Sint16 position);
    static void reportAxes(Port& port, std::vector<InputEvent>& events);

    Subsystem subsystem_{SDL_INIT_GAMECONTROLLER};
    std::vector<Port> ports_;
};

} // namespace wavora
