/*
 * Feeds SDL events to the input translators and compares what comes out as lines of text. For the
 * window, hand-made events go through a fresh WindowInput in one batch. For controllers, SDL's
 * virtual joysticks are moved, which puts real events into SDL's queue; these are drained through
 * Controllers after each change. The last tests send the same events on into a TV game and follow
 * its focus and its scenes. Nothing reaches the game until the queue is drained, so each change to
 * a joystick must be followed by a poll or a settle.
 */
#include "platform/controllers.hpp"
#include "platform/window_input.hpp"
#include "support/play.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace wavora {
namespace {

using Lines = std::vector<std::string>;

// Visits an event and writes it as a short line, such as "1 began 400,480" or "Gamepad 2: x -1",
// so that a failed comparison can be read.
struct Describe {
    std::string operator()(const TouchEvent& touch) const {
        // Indexed by the phase's number, so the words must stay in the order of the enumerators. A
        // phase beyond the last makes at() throw.
        constexpr std::array phases{"began", "moved", "ended", "cancelled"};
        return fmt::format("{} {} {},{}", touch.finger, phases.at(static_cast<std::size_t>(touch.phase)),
                           touch.at.x, touch.at.y);
    }
    std::string operator()(const KeyEvent& key) const {
        return fmt::format("{}: {} {}", key.device->descriptor, key.keyName,
                           key.phase == KeyPhase::down ? "down" : "up");
    }
    std::string operator()(const AxisEvent& axis) const {
        return fmt::format("{}: {} {}", axis.device->descriptor, axis.axis, axis.value);
    }
    std::string operator()(const DeviceEvent& change) const {
        return fmt::format("{}: {} {}", change.device.descriptor, change.device.displayName,
                           change.isConnected ? "in" : "out");
    }
    std::string operator()(SystemEvent event) const {
        return event == SystemEvent::applicationSuspend ? "suspend" : "resume";
    }
};

// Translates the events in turn with one WindowInput, which remembers between them what is held
// down. Events without a meaning leave no line. The window is 1600 by 1200 and the results are in
// units of the 800 by 480 screen, so a click at 400,300 becomes 200,120.
Lines translated(const std::vector<SDL_Event>& events) {
    WindowInput input;
    Lines lines;
    for (const SDL_Event& event : events) {
        if (const auto meaning = input.translate(event, {1600, 1200})) {
            lines.push_back(std::visit(Describe{}, *meaning));
        }
    }
    return lines;
}

TEST(WindowInput, TheMouseAndEachFingerTouchOnce) {
    const auto click = [](Uint32 type, Uint32 mouse = 0, Uint8 button = SDL_BUTTON_LEFT) {
        return SDL_Event{.button = {.type = type, .which = mouse, .button = button, .x = 400, .y = 300}};
    };
    // SDL gives a finger's place as a fraction of the window: 0.5 and 1 become 400 and 480.
    const auto finger = [](Uint32 type, SDL_FingerID id, SDL_TouchID screen = 7) {
        return SDL_Event{.tfinger = {.type = type, .touchId = screen, .fingerId = id, .x = 0.5, .y = 1}};
    };
    const SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .x = 1600}};

    // Of eight events, three count. Motion before and after the press, a release without a press
    // and the right button are ignored. So is the finger that SDL makes up from the mouse, which
    // would double the touch.
    EXPECT_EQ(translated({motion, click(SDL_MOUSEBUTTONUP), click(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT),
                          click(SDL_MOUSEBUTTONDOWN), finger(SDL_FINGERDOWN, 0, SDL_MOUSE_TOUCHID), motion,
                          click(SDL_MOUSEBUTTONUP), motion}),
              (Lines{"0 began 200,120", "0 moved 800,0", "0 ended 200,120"}));
    // Fingers are numbered from 1, since 0 is the mouse. The click that SDL makes up from a touch
    // is dropped, as is the release of finger 55, which never went down. When finger 90 lifts, its
    // number 1 is free again and goes to finger 92, while 91 keeps number 2.
    EXPECT_EQ(
        translated({finger(SDL_FINGERDOWN, 90), click(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID),
                    finger(SDL_FINGERDOWN, 91), finger(SDL_FINGERUP, 90), finger(SDL_FINGERMOTION, 91),
                    finger(SDL_FINGERUP, 55), finger(SDL_FINGERDOWN, 92)}),
        (Lines{"1 began 400,480", "2 began 400,480", "1 ended 400,480", "2 moved 400,480", "1 began 400,480"}));
}

TEST(WindowInput, KeysAreTheRemotesWithoutRepeatsStrayReleasesOrShortcuts) {
    const auto down = [](SDL_Keycode key, Uint16 modifiers = 0) {
        return SDL_Event{
            .key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = key, .mod = modifiers}}};
    };
    const auto up = [](SDL_Keycode key) {
        return SDL_Event{.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}};
    };

    // The second press of space is a repeat. Tab with Alt held is a shortcut, so its press is
    // dropped, and its release then counts as a stray one, like that of Return at the start. Q has
    // no meaning here.
    EXPECT_EQ(translated({up(SDLK_RETURN), down(SDLK_SPACE), down(SDLK_SPACE), up(SDLK_SPACE), down(SDLK_q),
                          down(SDLK_TAB, KMOD_LALT), up(SDLK_TAB), down(SDLK_p)}),
              (Lines{"Gamepad 1: buttonA down", "Gamepad 1: buttonA up", "Gamepad 1: menu down"}));
}

class ControllersTest : public testing::Test {
protected:
    using Joystick = Owned<SDL_Joystick, SDL_JoystickClose>;

    static Joystick plugKnown() { return plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, "Sofa Pad"); }
    static Joystick plugUnknown() { return plug(SDL_JOYSTICK_TYPE_FLIGHT_STICK, "Old Stick"); }

    // Attaches a virtual joystick and opens it at the index that SDL returns. Fifteen buttons, 0
    // to 14, reach just as far as the D-pad's last one in SDL's numbering.
    static Joystick plug(SDL_JoystickType type, const char* name) {
        const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                  .type = static_cast<Uint16>(type),
                                                  .naxes = 4,
                                                  .nbuttons = 15,
                                                  .nhats = 1,
                                                  .name = name};
        return Joystick{SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description))};
    }

    // Detaches the last joystick in SDL's list, so a test must plug in the one it means to pull
    // after the others. The handle stays open until its owner drops it.
    static void unplugLast() { SDL_JoystickDetachVirtual(SDL_NumJoysticks() - 1); }

    void SetUp() override {
        // The tests expect the first virtual pad to be Gamepad 2, and a real one would upset the
        // numbering.
        if (!controllers.devices().empty()) {
            GTEST_SKIP() << "A real controller is plugged in";
        }
    }

    std::vector<InputEvent> takeEvents() {
        std::vector<InputEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            // Appends to the list, as one SDL event may give no input event, one or several.
            controllers.translate(event, events);
        }
        return events;
    }

    Lines poll() {
        Lines lines;
        for (const InputEvent& event : takeEvents()) {
            lines.push_back(std::visit(Describe{}, event));
        }
        return lines;
    }

    Lines press(const Joystick& joystick, int button, Uint8 state = SDL_PRESSED) {
        SDL_JoystickSetVirtualButton(joystick.get(), button, state);
        return poll();
    }

    // Moves an axis along the path, where 1 is the full way and -1 the full way back. The queue is
    // drained after each step, because SDL only reports where a virtual axis stands when it is
    // polled, and steps in between would be lost.
    Lines push(const Joystick& joystick, int axis, const std::vector<double>& path) {
        Lines lines;
        for (const double travel : path) {
            SDL_JoystickSetVirtualAxis(joystick.get(), axis,
                                       static_cast<Sint16>(travel * SDL_JOYSTICK_AXIS_MAX));
            std::ranges::move(poll(), std::back_inserter(lines));
        }
        return lines;
    }

    Controllers controllers;
};

TEST_F(ControllersTest, AKnownOnePlaysWithButtonsStickAndPad) {
    const Joystick pad = plugKnown();
    EXPECT_EQ(poll(), Lines{"Gamepad 2: Gamepad in"});
    EXPECT_EQ(press(pad, SDL_CONTROLLER_BUTTON_A), Lines{"Gamepad 2: buttonA down"});
    EXPECT_EQ(press(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED), Lines{"Gamepad 2: buttonA up"});
    EXPECT_EQ(press(pad, SDL_CONTROLLER_BUTTON_START), Lines{"Gamepad 2: buttonStart down"});
    EXPECT_EQ(press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP), Lines{"Gamepad 2: y -1"});
    EXPECT_EQ(press(pad, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_RELEASED), Lines{"Gamepad 2: y 0"});
    // Eleven positions give four events. The wobble between 0.5 and 1 reports a single 1, the rest
    // near the middle a single 0, and the jump from -1 to 1 needs no 0 in between.
    EXPECT_EQ(push(pad, 0, {0.1, 0.5, 0.7, 0.55, 0.65, 1, 0.9, 0.2, -0.1, -1, 1}),
              (Lines{"Gamepad 2: x 1", "Gamepad 2: x 0", "Gamepad 2: x -1", "Gamepad 2: x 1"}));
    // The third axis isn't part of the stick that plays, so it stays silent.
    EXPECT_EQ(push(pad, 2, {1}), Lines{});
}

TEST_F(ControllersTest, AnUnknownOneKeepsItsNameAndComesBackAsItself) {
    const Joystick pad = plugKnown();
    Joystick stick = plugUnknown();
    EXPECT_EQ(poll(), (Lines{"Gamepad 2: Gamepad in", "Gamepad 3: Old Stick in"}));
    EXPECT_EQ(push(stick, 1, {1, 0}), (Lines{"Gamepad 3: y 1", "Gamepad 3: y 0"}));
    SDL_JoystickSetVirtualHat(stick.get(), 0, SDL_HAT_LEFT);
    EXPECT_EQ(poll(), Lines{"Gamepad 3: x -1"});
    EXPECT_EQ(press(stick, 3), Lines{"Gamepad 3: button3 down"});

    unplugLast();
    // Button 3 and the hat are still held when the plug is pulled, yet the only line is the one
    // for the device.
    EXPECT_EQ(poll(), Lines{"Gamepad 3: Old Stick out"});
    EXPECT_EQ(controllers.devices().size(), 1);
    const Joystick secondPad = plugKnown();
    stick = plugUnknown();
    // Number 3 stays reserved for the absent stick, so the second pad gets 4 although it comes
    // first. The stick is then known again and takes 3 back.
    EXPECT_EQ(poll(), (Lines{"Gamepad 4: Gamepad in", "Gamepad 3: Old Stick in"}));
}

/// From SDL's joysticks all the way to the TV build.
class JoystickPlay : public ControllersTest {
protected:
    /// Long enough for a slide, and so for any pause after a move.
    void settle() {
        for (const InputEvent& event : takeEvents()) {
            play.send(event);
        }
        play.wait(700ms);
    }

    // Presses and lets go, settling after each, so the game sees two separate events with time
    // between them.
    void click(const Joystick& joystick, int button) {
        for (const Uint8 state : {SDL_PRESSED, SDL_RELEASED}) {
            SDL_JoystickSetVirtualButton(joystick.get(), button, state);
            settle();
        }
    }

    // Pushes an axis all the way, with 1 or -1 as the way, and lets it spring back to the middle.
    // Without the return, the next push the same way would change nothing.
    void flick(const Joystick& joystick, int axis, int way) {
        for (const int position : {way * SDL_JOYSTICK_AXIS_MAX, 0}) {
            SDL_JoystickSetVirtualAxis(joystick.get(), axis, static_cast<Sint16>(position));
            settle();
        }
    }

    Ref<Node> focused() const { return play.game.presetControls.focused(); }

    /// From the home, with the focus on Play.
    void expectPlaysAndPauses(const Joystick& joystick, int fire, int start) {
        click(joystick, fire);
        EXPECT_THAT(play.sceneName(), testing::StartsWith("script.tvos.play"));
        play.ready();
        click(joystick, start);
        EXPECT_TRUE(play.game.gbView.pauseMenu.isShow());
    }

    Play play{Build::tv};
};

TEST_F(JoystickPlay, AKnownOnePlaysAtOnceWithStickAndPad) {
    const Joystick pad = plugKnown();
    // Passes on the event of the plug going in, before the focus is noted.
    settle();
    const Ref<Node> playButton = focused();
    flick(pad, 0, 1);
    EXPECT_FALSE(focused() == playButton);
    // The stick moved the focus right and the D-pad brings it back, so both steer the same focus.
    click(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_TRUE(focused() == playButton);
    expectPlaysAndPauses(pad, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_START);
}

TEST_F(JoystickPlay, AnUnknownOnePlaysOnceItIsSetUpEvenAfterAPulledPlug) {
    Joystick stick = plugUnknown();
    settle();
    // Starts setting up the controls and then pulls the plug partway. The game has to find its way
    // back to the home by itself.
    click(stick, 0);
    flick(stick, 0, -1);
    unplugLast();
    settle();
    EXPECT_EQ(play.sceneName(), "script.tvos.home");

    stick = plugUnknown();
    settle();
    click(stick, 0);
    ASSERT_EQ(play.sceneName(), "control.setupControls");
    // Answers for the directions in the order left, right, up, down: axis 0 both ways, then axis
    // 1, where -1 is up.
    for (const int axis : {0, 1}) {
        flick(stick, axis, -1);
        flick(stick, axis, 1);
    }
    // Of these, 5 and 6 are the ones that play and pause at the end.
    for (const int button : {5, 6, 7, 0}) {
        click(stick, button);
    }
    const Ref<Node> playButton = focused();
    flick(stick, 1, 1);
    EXPECT_FALSE(focused() == playButton);
    // Brings the focus back to Play, where expectPlaysAndPauses needs it.
    flick(stick, 0, -1);
    expectPlaysAndPauses(stick, 5, 6);
}

} // namespace
} // namespace wavora
