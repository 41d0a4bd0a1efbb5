/*
 * Works the pause menu of the TV build by remote keys and checks what it does to the focus, the
 * idle timer and the scene. The fixture enters the first activity, and choose opens the menu,
 * steps down to an entry and fires. The tests then compare the focus before and after, since the
 * menu borrows it from the activity's own list. The last test stands apart: it runs a simulator
 * build, where the same menu is worked by touch.
 */
#include "support/play.hpp"

namespace wavora {
namespace {

class Pause : public testing::Test {
protected:
    // The values are the presses of "down" from the top entry, so their order must match the
    // menu's: play takes two presses, next takes three.
    enum class Choice { resume, home, play, next };

    Pause() {
        play.enter(1);
        play.wait(2s);
    }

    // A failed ASSERT here leaves this method but not the calling test.
    void choose(Choice choice) {
        play.key("start");
        ASSERT_TRUE(menu.isShow());
        for (int step = 0; step < static_cast<int>(choice); ++step) {
            play.key("down");
        }
        play.key("fire");
        EXPECT_FALSE(menu.isShow());
    }

    Play play{Build::tv};
    const PauseMenu& menu = play.game.gbView.pauseMenu;
    PresetControls& controls = play.game.presetControls;
};

TEST_F(Pause, HoldsTheIdleTimerAndGivesTheFocusBack) {
    play.key("right");
    const Ref<Node> before = controls.focused();
    choose(Choice::resume);
    EXPECT_TRUE(controls.focused() == before);

    play.key("start");
    play.tap(play.targets().back()->contentBounds().centre()); // It shows beside the panel.
    // Far longer than the idle limit checked below, so a timer still running behind the menu would
    // have closed the input.
    play.wait(100s);
    EXPECT_TRUE(menu.isShow() && play.isInputOpen());
    play.key("start");
    EXPECT_TRUE(controls.focused() == before);
    // Once the menu is shut, the input must close between 32.9 and 33.1 seconds later.
    play.wait(32900ms);
    EXPECT_TRUE(play.isInputOpen());
    play.wait(200ms);
    EXPECT_FALSE(play.isInputOpen());
}

TEST_F(Pause, PlayDemonstratesAndNextSkipsWithoutCounting) {
    choose(Choice::play);
    play.waitForNextScene();
    EXPECT_EQ(play.global.countScreen, 1);
    play.ready();
    choose(Choice::next);
    EXPECT_FALSE(controls.focused());
    play.waitForNextScene();
    EXPECT_EQ(play.global.countScreen, 1);
}

TEST_F(Pause, HomeClearsTheScreenAndKeepsTheOneMenu) {
    // Kept for the comparison at the end: a menu built anew after the trip home would be another
    // object.
    const Ref<Group> built = menu.grMenu;
    choose(Choice::home);
    EXPECT_FALSE(play.game.Wavora.isShow() || play.game.gbView.title);
    play.wait(1s);
    EXPECT_EQ(play.sceneName(), "script.tvos.home");
    play.key("start");
    EXPECT_FALSE(menu.isShow());

    play.key("fire");
    play.waitForNextScene();
    play.ready();
    choose(Choice::resume);
    EXPECT_TRUE(menu.grMenu == built);
}

TEST_F(Pause, OpensOnlyWhileAnActivityWaitsAndClosesForTheSlide) {
    // Firing answers the activity, which is then busy, so "start" must do nothing until it waits
    // for input again.
    play.key("fire");
    play.key("start");
    EXPECT_FALSE(menu.isShow());

    play.ready();
    play.key("start");
    // Even with touch switched on, a tap on the menu's picture must not work it in this build.
    play.global.isTouch = true;
    play.tapPicture("images/menu_tv/bt_playTV");
    EXPECT_TRUE(menu.isShow());
    play.game.gbView.nextView("", play.global.sceneName, "");
    EXPECT_FALSE(menu.isShow());

    play.gotoScene("script.tvos.achivement");
    play.ready();
    play.key("start");
    EXPECT_FALSE(menu.isShow());
}

TEST_F(Pause, AListHandedOverWhileItIsOpenWaitsBehindIt) {
    // Taken before the list is removed, as the same objects are handed back while the menu is
    // open.
    const std::vector<Ref<Node>> items = play.targets();
    controls.removeControls();
    play.key("start");
    const Ref<Node> resume = controls.focused();

    // The new list must neither take the focus nor draw its marker until the menu closes.
    controls.addControls(items, {.typeView = FocusStyle::zoom, .row = 2, .minLengthRow = 2});
    play.wait(10ms);
    EXPECT_TRUE(controls.focused() == resume);
    EXPECT_FALSE(play.shows("control/view_choice2.png"));

    play.key("fire");
    EXPECT_TRUE(controls.focused() == items.at(0));
    EXPECT_TRUE(play.shows("control/view_choice2.png"));
    // With two items to a row, the one below item 0 is item 2.
    play.key("down");
    EXPECT_TRUE(controls.focused() == items.at(2));
}

TEST_F(Pause, LeavesNoButtonInTheFocusWhenThereWasNoList) {
    controls.removeControls();
    choose(Choice::resume);
    EXPECT_FALSE(controls.focused());
}

TEST(PauseInTheSimulator, TakesTheDropDownMenusPlaceInTheTouchBuild) {
    // The Apple TV platform in a simulator gets the scenes of the touch build, hence the "mobi"
    // names below.
    Play play(DriverOptions{.platformName = "tvos", .environment = "simulator"});
    const Frame& frame = play.game.gbView;
    play.gotoScene("script.mobi.achivement");
    play.ready();
    solve(play);
    play.ready();
    EXPECT_FALSE(frame.dropDownMenu.menu);

    play.key("start");
    play.tapPicture("images/menu_tv/bt_homeTV");
    EXPECT_EQ(play.sceneName(), "script.mobi.home");
    EXPECT_FALSE(frame.grView || frame.pauseMenu.isShow() || play.game.Wavora.isShow());
}

} // namespace
} // namespace wavora
