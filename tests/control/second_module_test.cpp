// The second controller module, and the spare handlers that go with it.

#include "control/preset_controls2.hpp"
#include "control/stick_to_keys.hpp"
#include "support.hpp"

namespace wavora {
namespace {

using testing::ElementsAre;

// Runs the second module beside the fixture's own one. Both work on the same map of presets, so
// what either learns about a device the other sees, and the override of focused() makes walk()
// report this module's focus.
class SecondModule : public TilesTest {
protected:
    SecondModule() {
        // Without this the fixture's module would go on hearing the same keys and could move its
        // own focus or tap a tile too.
        controls.stopListener();
        play.global.isTouch = true; // Which this module doesn't heed.
    }

    Ref<Node> focused() const override { return module.focused(); }
    std::vector<Ref<Node>> menu() const { return {tile(1), tile(2), tile(3)}; }

    PresetControls2 module{play.game.engine, play.global, controls.controls};
};

TEST_F(SecondModule, AMenuStopsAtItsEnds) {
    int calls = 0;
    module.addKeyFunction("start", [&calls] { ++calls; });
    // A hidden item keeps its turn in the menu: the walk below still stops at 2 between 1 and 3.
    tile(2)->isVisible = false;
    module.addMenuControls(menu());
    EXPECT_THAT(walk({"up", "right", "down", "down", "down", "fire"}), ElementsAre(1, 1, 2, 3, 3, 3));
    EXPECT_EQ(tile(3)->tint, Colour::bytes(255, 174, 0));
    module.removeMenuControls();
    // Removing the menu drops its fire but not the function bound to start, so the taps stay at
    // one while calls reaches 1.
    walk({"fire", "start"});
    EXPECT_THAT(taps, ElementsAre(3));
    EXPECT_EQ(calls, 1);
}

TEST_F(SecondModule, AListComesBackFromUnderAMenuWithItsRows) {
    board->moveTo(-30, 20);
    module.addControls(tiles, 3);
    EXPECT_THAT(walk({"right"}), ElementsAre(1));
    for (int round = 0; round < 2; ++round) {
        module.replaceControls(menu());
        EXPECT_THAT(walk({"down"}), ElementsAre(2));
        module.recoveryControls();
        // The list returns in rows of three: down from 2 leads to 2 + 3 = 5, and a second down
        // stays there because there is no third row. Round two gives the same walk although the
        // list was left at 5.
        EXPECT_THAT(walk({"left", "up", "right", "down", "down"}), ElementsAre(1, 1, 2, 5, 5));
    }
    // Tile 5 stands at (500, 200) on a board moved by (-30, 20), so at (470, 220) on the screen.
    // The mark's centre is 49 above that and has followed the board.
    EXPECT_EQ(play.drawn("control/view_choice.png").at(0).screenBounds().centre(), (Point{470, 171}));
    // Each replaceControls has already been paired with a recoveryControls, so this extra call has
    // nothing to bring back and leaves no focus.
    module.recoveryControls();
    EXPECT_FALSE(focused());
}

TEST_F(SecondModule, TheStickGoesByTheScenesButtons) {
    Names chosen;
    module.sceneButtons = {.buttonGroup = {{tile(1), "one"}, {tile(2), "two"}},
                           .handleSceneButton = [&chosen](const std::string& id) { chosen.push_back(id); },
                           .sndClickHandle = play.game.engine.audio.load(play.global.clipPath("click1"))};
    // With start on x+, the push along x at the end chooses the focused button instead of moving
    // the focus.
    controls.controls.at(gamepad.descriptor)->codes["start"] = "x+";
    module.addMenuControls(menu());
    play.wait(1ms);
    for (int round = 0; round < 2; ++round) {
        push(play, gamepad, "y", 1);
        // This push back comes 2 ms after the push down. If it counted, the choice would end up as
        // "one" instead of "two".
        push(play, gamepad, "y", -1);
        play.wait(300ms);
    }
    push(play, gamepad, "x", 1);
    EXPECT_THAT(chosen, ElementsAre("two"));
    EXPECT_EQ(play.clips().back(), "click1");
}

TEST_F(SecondModule, AnUnknownDeviceLeadsToTheUsersOwnScene) {
    Engine& engine = play.game.engine;
    engine.scenes.add("setup-player", [&engine] { return std::make_unique<Scene>(engine); });
    module.addMenuControls(menu());
    press(play, oldStick, "button0");
    EXPECT_EQ(play.sceneName(), "setup-player");
    // The variable holds the device's descriptor, which is also the key of its new entry in the
    // shared map.
    EXPECT_EQ(controls.controls.at(engine.scenes.variables["userDevice"])->name, "Old Stick");
}

TEST_F(SecondModule, TheControllersListFollowsThePlugs) {
    play.global.platformName = "android";
    Controls known;
    PresetControls2 android(play.game.engine, play.global, known);
    const auto view = board->addGroup();
    android.controllersTableView.emplace(view, 400, known).rebuild({oldStick});
    android.addMenuControls(menu());
    play.send(DeviceEvent{gamepad});
    EXPECT_TRUE(play.showsText("current controllers") && play.showsText("Old Stick (not configured)") &&
                play.showsText("Gamepad 2 / Gamepad"));

    play.send(DeviceEvent{oldStick, false});
    EXPECT_FALSE(play.showsText("Old Stick (not configured)"));
    // The row is gone at once, but the view keeps the height of a heading and two devices, 84,
    // until the wait below has passed; then it is 56.
    EXPECT_EQ(view->height(), 3 * 28);
    play.wait(320ms);
    EXPECT_EQ(view->height(), 2 * 28);
}

using SpareHandlers = TilesTest;

TEST_F(SpareHandlers, TheMenuKeysStopAtTheEndsAndIgnoreTheLock) {
    // The test has to pass the keys to onMenuKey itself. With isTouch set the ordinary listener
    // stays out of it, so "right" leaves the focus on 1.
    const auto listening =
        play.game.engine.keys.listen([this](const KeyEvent& key) { controls.onMenuKey(key); });
    play.global.isTouch = true;
    handOver({});
    EXPECT_THAT(walk({"up", "right", "down", "fire"}), ElementsAre(1, 1, 2, 2));
    EXPECT_THAT(taps, ElementsAre(2));
}

TEST_F(SpareHandlers, AStickPressesOneKeyForEachPushFromRest) {
    Names keys;
    const auto listening =
        play.game.engine.keys.listen([&keys](const KeyEvent& key) { keys.push_back(key.keyName); });
    StickToKeys converter(play.game.engine);
    // An axis counts once it has been seen at rest, so the first x 1 and the y -1 press nothing.
    // After x 0, a push of 0.5 is still too weak and -0.51 gives "left"; after y 0, the push of 1
    // gives "down". The z axis gives no key.
    const std::vector<AxisEvent> path{{"x", 1},   {"x", 0},  {"z", 1}, {"x", 0.5}, {"x", -0.51},
                                      {"x", 0.1}, {"y", -1}, {"y", 0}, {"y", 1}};
    for (const AxisEvent& event : path) {
        converter.onAxisEvent(event);
    }
    EXPECT_THAT(keys, ElementsAre("left", "down"));
}

} // namespace
} // namespace wavora
