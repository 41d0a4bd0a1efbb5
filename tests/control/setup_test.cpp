/*
 * Plays the TV build through the scene where an unknown device is taught its codes and the one
 * where a device is picked, and checks that the game can still be played afterwards. A typical
 * test opens the setup with a key of a device that has no preset, waits for the slide to end,
 * answers the rows in order, and then looks at the scene name, the red rows or the stored codes.
 * The harder cases unplug the device at awkward moments, leave rows unanswered, damage the preset
 * file or send random keys.
 */
#include "control/setup_controls.hpp"
#include "support.hpp"

#include <filesystem>

namespace wavora {
namespace {

constexpr const char* home = "script.tvos.home";
constexpr const char* refusal = "control already selected";
// Right after a code is taken no row is red. Waiting this long brings up the next row, so answers
// sent faster than this are lost.
constexpr Millis capturePause = 300ms;

/// Gives the keys "button0" and so on to that many rows: 0 is left, 1 right, 4 fire and 5 start.
void answer(Play& play, const InputDevice& device, int rowCount = 7) {
    for (int row = 0; row < rowCount; ++row) {
        // The row's number makes each code different, which matters because a code that is already
        // taken is refused.
        press(play, device, "button" + std::to_string(row));
        play.wait(capturePause);
    }
}

// Works for a device that has no complete preset, or from the device picker. A failed assertion
// here leaves just this helper, and the calling test runs on.
void openSetup(Play& play, const InputDevice& device) {
    press(play, device, "button9");
    play.wait(setupSlideTime);
    ASSERT_EQ(play.sceneName(), setupSceneName);
}

void expectSetsUpAndPlays(Play& play, const InputDevice& device) {
    openSetup(play, device);
    answer(play, device);
    // button9 is not among the seven codes just given, yet it ends the setup because no row is
    // left to ask.
    press(play, device, "button9");
    play.wait(setupSlideTime);
    ASSERT_EQ(play.sceneName(), home);
    // button4 was the answer to the fire row, so starting an activity with it shows that the new
    // codes are in use.
    press(play, device, "button4");
    play.wait(200ms);
    EXPECT_THAT(play.sceneName(), testing::StartsWith("script.tvos.play"));
}

/// The rows that are red, from 1.
std::vector<int> askedRows(const Play& play) {
    std::vector<int> rows;
    for (const DrawItem& item : play.drawList().items) {
        const auto* look = std::get_if<RectLook>(&item.look);
        if (look != nullptr && look->fill == Colour{0.8, 0.2, 0.2, 1}) {
            // The cast comes before the division, so this is whole-number division: a centre from
            // 90 to just below 142 gives row 1, and 142 gives (142 - 38) / 52 = 2.
            rows.push_back(static_cast<int>(item.screenBounds().centre().y - 38) / 52);
        }
    }
    return rows;
}

TEST(Setup, TakesEachCodeOnceAndOnlyFromItsDevice) {
    const InputDevice pad{.descriptor = "Gamepad 3", .displayName = "Sony PLAYSTATION(R)3 Controller"};
    Play play(Build::tv);
    openSetup(play, pad);
    EXPECT_TRUE(play.showsText(pad.displayName));
    play.key("fire");
    push(play, gamepad, "x", 1);
    // None of these three inputs may fill the first row. Two come from other devices, and the
    // third is the pad's own push of 0.7 with a fourth value of 0.8, while a push of 0.6 the other
    // way without one is taken below.
    play.send(AxisEvent{"x", 0.7, pad, 0.8});
    EXPECT_EQ(askedRows(play), std::vector{1});

    push(play, pad, "x", -0.6);
    EXPECT_TRUE(play.showsText("x- (left)"));
    // Comes 2 ms after the first code, within the pause, and is ignored: row 2 is still being
    // asked further down.
    press(play, pad, "button1");
    EXPECT_EQ(askedRows(play), std::vector<int>{});
    play.wait(capturePause);

    // A full push gives the same code, x-, as the one of -0.6 that row 1 already holds, so it is
    // refused. The message shows for more than 1.7 s and the row goes on asking.
    push(play, pad, "x", -1);
    play.wait(1700ms);
    EXPECT_TRUE(play.showsText(refusal));
    play.wait(80ms);
    EXPECT_FALSE(play.showsText(refusal));
    EXPECT_EQ(askedRows(play), std::vector{2});
    press(play, pad, "button3");
    // Row 2 asks for right, so the word in brackets does not name the row: it belongs to the code
    // button3 on this pad.
    EXPECT_TRUE(play.showsText("button3 (start)"));
}

TEST(Setup, ClearsAPausedActivityAndEndsAtAWorkingHome) {
    Play play(Build::tv);
    play.enter(1);
    play.key("start");
    openSetup(play, oldStick);
    EXPECT_FALSE(play.shows("images/wavora") || play.shows("images/menu_tv") || play.game.gbView.title);

    answer(play, oldStick);
    play.wait(60s);
    ASSERT_EQ(play.sceneName(), setupSceneName) << "the activity's idle timer is gone";
    // A key of the remote, not of the joystick, ends the finished setup as well.
    play.key("left");
    play.wait(setupSlideTime);
    EXPECT_EQ(play.sceneName(), home);
    press(play, oldStick, "button4");
    play.waitForNextScene();
    play.ready();
    // button5 answered the start row, so the pause menu opening shows that start works in an
    // activity begun after the setup.
    press(play, oldStick, "button5");
    EXPECT_TRUE(play.game.gbView.pauseMenu.isShow());
}

TEST(Setup, ADeviceUnpluggedAtAnyMomentIsAskedAgainWhenItIsBack) {
    // Each entry brings a fresh game to the point at which the joystick is unplugged. The first
    // sends the key without letting any time pass, so the slide has not begun and the activity
    // stays; the others have already left it and must end at home.
    const std::map<std::string, std::function<void(Play&)>> moments{
        {"before the slide", [](Play& play) { play.send(KeyEvent{KeyPhase::up, "button9", oldStick}); }},
        {"during the slide", [](Play& play) { press(play, oldStick, "button9"); }},
        {"before any answer", [](Play& play) { openSetup(play, oldStick); }},
        {"half-way",
         [](Play& play) {
             openSetup(play, oldStick);
             answer(play, oldStick, 3);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        Play play(Build::tv);
        play.enter(1);
        reach(play);
        play.send(DeviceEvent{oldStick, false});
        play.send(DeviceEvent{oldStick, true});
        // Long enough for a slide into the setup to finish and for the one back out to follow it.
        play.wait(2 * setupSlideTime + 1ms);
        EXPECT_EQ(play.sceneName(), moment == "before the slide" ? "script.tvos.play1" : home);
        const Ref<Node> before = play.game.presetControls.focused();
        play.key("right");
        EXPECT_FALSE(play.game.presetControls.focused() == before) << "the remote is dead";

        openSetup(play, oldStick);
        // Answers given before the unplugging are not kept: even after three of them the setup
        // starts again from row 1.
        EXPECT_EQ(askedRows(play), std::vector{1});
        play.send(DeviceEvent{oldStick, false});
        play.wait(setupSlideTime);
        expectSetsUpAndPlays(play, oldStick);
    }
}

TEST(Setup, AFinishedPresetSurvivesUnpluggingAndOtherPlugsChangeNothing) {
    Play play(Build::tv);
    openSetup(play, oldStick);
    play.send(DeviceEvent{gamepad, false});
    answer(play, oldStick);
    play.send(DeviceEvent{oldStick, false});
    EXPECT_EQ(play.sceneName(), home);
    // All seven rows were answered before the joystick went, so its preset stays complete instead
    // of being dropped with the device.
    EXPECT_EQ(play.game.presetControls.controls.at(oldStick.descriptor)->codes.size(), 7);
}

TEST(Setup, AJoystickWithTooFewButtonsDoesNotHoldTheGameAndPlaysIfItCanSelect) {
    Play play(Build::tv);
    // Four answers stop short of the fire row and five include it. After the first round the
    // joystick still can't select, so button9 opens the setup again.
    for (const int rowCount : {4, 5}) {
        openSetup(play, oldStick);
        play.wait(60s);
        answer(play, oldStick, rowCount);
        // The time limit runs from the last code taken, not from the opening 60 s before. The
        // scene is still there 89.3 s after that code and gone a second and a slide later, though
        // button0 was pressed in between: a refused code does not restart the limit.
        play.wait(89s);
        press(play, oldStick, "button0");
        EXPECT_EQ(askedRows(play), std::vector{rowCount + 1});
        play.wait(1s + setupSlideTime);
        ASSERT_EQ(play.sceneName(), home);
    }
    press(play, oldStick, "button4");
    play.wait(200ms);
    EXPECT_THAT(play.sceneName(), testing::StartsWith("script.tvos.play"));
}

TEST(Setup, AFireInTheSameInstantDoesNotReachTheSceneThatIsLeft) {
    Play play(Build::tv);
    play.gotoScene("script.tvos.achivement");
    play.ready();
    play.wait(1ms);
    play.send(KeyEvent{KeyPhase::up, "button9", oldStick});
    // No time passes between the joystick's key and this fire, so the setup has been asked for
    // while the old scene is still up. Once the joystick is gone, the game must still lead on to a
    // scene that can be solved.
    press(play, remoteControl(), "buttonA");
    play.send(DeviceEvent{oldStick, false});
    play.wait(2 * setupSlideTime);
    play.key("fire");
    play.waitForNextScene();
    solve(play);
}

TEST(Setup, WithoutAUsablePresetFileTheRemoteIsSetUpAndPlays) {
    namespace fs = std::filesystem;
    const fs::path packaged = Play().machine.options.assetsDirectory;
    for (const std::string content : {"", "{\"Remote\": {\"fire\"", "[1, 2]", "{\"Remote\": null}"}) {
        SCOPED_TRACE(content);
        const TemporaryDirectory assets;
        for (const auto& entry : fs::directory_iterator(packaged)) {
            // Links all the packaged assets except the control folder, so that the presets can
            // come from nowhere but the file saved below.
            if (entry.path().filename() != "control") {
                fs::create_symlink(entry, assets.path() / entry.path().filename());
            }
        }
        if (!content.empty()) {
            ASSERT_TRUE(Folder(assets.path() + "/control").save("control_presets_tvos.json", content));
        }
        Play play(DriverOptions{.platformName = "tvos", .assetsDirectory = assets.path()});
        // Without a preset the remote itself counts as an unknown device, and must teach its codes
        // like any joystick.
        expectSetsUpAndPlays(play, remoteControl());
    }
}

TEST(Setup, KeysMashedThroughEverySceneChangeNeverStrandTheGame) {
    Play play(Build::tv);
    // The fixed seed repeats the same keys on each run, so a failure can be reproduced.
    Random random(7);
    const Names keys{"left", "right", "up", "down", "buttonA", "buttonA", "menu", "button1", "button2"};
    play.global.countToGift = 1;
    for (int round = 0; round < 12; ++round) {
        const InputDevice stranger{.descriptor = "Stranger " + std::to_string(round)};
        for (int count = 0; count < 1500; ++count) {
            // Of 400 rolls, 1 also unplugs the stranger and 398 to 400 make the key the
            // stranger's: about 4 unpluggings and 11 strange keys in the 1500 steps of a round.
            // The rest come from the remote.
            const int roll = random.between(1, 400);
            if (roll == 1) {
                play.send(DeviceEvent{stranger, false});
            }
            play.send(KeyEvent{KeyPhase::up, random.pick(keys), roll > 397 ? stranger : remoteControl()});
            play.wait(random.pick(std::vector<Millis>{0ms, 1ms, 30ms, 150ms}));
        }
        // Gives up a setup that the stranger may have left open, since the remote can't answer its
        // rows.
        play.send(DeviceEvent{stranger, false});
        play.wait(2s);
        play.waitUntil([&play] { return play.isInputOpen() && play.game.presetControls.focused(); },
                       "something can be chosen");
    }
    EXPECT_GT(play.visit(), 24);
}

TEST(DevicePicker, ItsBackgroundKeepsItsShapeAndFillsEveryScreen) {
    for (const Size pixels : {Size{800, 480}, Size{1920, 1080}, Size{1024, 768}}) {
        SCOPED_TRACE(std::to_string(pixels.width) + "x" + std::to_string(pixels.height));
        DriverOptions options = optionsFor(Build::tv);
        options.screenPixels = pixels;
        Play play(options);
        play.gotoScene(devicePickerSceneName);
        play.wait(1s);
        const std::vector<DrawItem> drawn = play.drawn("images/publisher/bg_publisher");
        ASSERT_EQ(drawn.size(), 1);
        const Box box = drawn[0].screenBounds();
        // The box is in stage units, which a screen of another shape stretches differently across
        // and down. Its shape has to be compared in pixels, and to keep it the picture may reach
        // beyond the screen's edges.
        const double pixelsWide = box.width() * pixels.width / screenWidth;
        const double pixelsHigh = box.height() * pixels.height / screenHeight;
        EXPECT_NEAR(pixelsWide / pixelsHigh, screenWidth / screenHeight, 0.01);
        EXPECT_TRUE(box.contains({0, 0}) && box.contains({screenWidth, screenHeight}));
    }
}

TEST(DevicePicker, ChoosesByAnyKeyOrAFirmPush) {
    const std::vector<InputEvent> choices{KeyEvent{KeyPhase::down, "button0", oldStick},
                                          AxisEvent{"x", 0.55, oldStick}, AxisEvent{"y", -1, oldStick}};
    Play play(Build::tv);
    for (const InputEvent& choice : choices) {
        play.gotoScene(devicePickerSceneName);
        play.global.isTouch = false;
        play.send(AxisEvent{"x", 0.5, oldStick});
        // Neither of these pushes may choose: 0.5 is too weak, and 0.55 comes with a fourth value
        // that it does not exceed. The same 0.55 without that value is one of the choices.
        play.send(AxisEvent{"x", 0.55, oldStick, 0.55});
        EXPECT_EQ(play.sceneName(), devicePickerSceneName);
        play.send(choice);
        play.wait(1s);
        EXPECT_EQ(play.sceneName(), setupSceneName);
        EXPECT_TRUE(play.showsText("Old Stick"));
        // Unplugging drops the unfinished preset, so the next choice again starts from an unknown
        // device.
        play.send(DeviceEvent{oldStick, false});
    }
}

TEST(DevicePicker, AKnownDeviceShowsItsCodesAndGetsThemBackIfItIsUnplugged) {
    Play play(Build::tv);
    play.send(DeviceEvent{gamepad});
    // A copy, not the shared object, because the setup may change that object's codes before the
    // comparison.
    const Preset before = *play.game.presetControls.controls.at(gamepad.descriptor);
    play.gotoScene(devicePickerSceneName);
    openSetup(play, gamepad);
    EXPECT_TRUE(play.showsText("buttonStart"));
    // Two answers leave the preset half replaced, and unplugging must put all the old codes back,
    // not just the unanswered ones.
    answer(play, gamepad, 2);
    play.send(DeviceEvent{gamepad, false});
    EXPECT_EQ(play.game.presetControls.controls.at(gamepad.descriptor)->codes, before.codes);
}

} // namespace
} // namespace wavora
