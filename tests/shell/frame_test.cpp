/*
 * Covers the frame round an activity: the slide to the next one and the drop-down menu. The tests
 * enter an activity, leave it by a skip, a solution, a menu button or the end of the idle time,
 * and check which scene follows and what is left on the stage. Many waits stop just before or
 * after a change, so they pin its timing as well.
 */
#include "support/play.hpp"

namespace wavora {
namespace {

void openMenu(Play& play) {
    play.tapPicture("images/btnsh");
    play.ready();
}

TEST(Frame, TheSlideBringsTheNextBackgroundAndAnActivityThatWasNotJustPlayed) {
    Play play;
    play.global.sceneName = {1, 2, 3};
    play.enter(1);
    // The empty first entry lets the opening round compare with two earlier scenes, as the later
    // rounds do.
    Names visited{"", play.sceneName()};
    for (int round = 0; round < 8; ++round) {
        const std::string background = picturePath(play.drawn("images/bg_").at(0));
        play.skip();
        // The change takes 5500 ms. The title is still there at 499 and gone by 5499, when the old
        // scene is still the current one; the further 1.01 ms brings the new one.
        play.wait(499ms);
        EXPECT_TRUE(play.game.gbView.title);
        play.wait(5000ms);
        EXPECT_FALSE(play.game.gbView.title);
        EXPECT_TRUE(play.shows("images/wavora_swim"));
        EXPECT_EQ(play.sceneName(), visited.back());
        // During the slide the arriving background is drawn last; once the slide is over it is the
        // first.
        const std::string arriving = picturePath(play.drawn("images/bg_").back());
        EXPECT_NE(arriving, background);

        play.wait(1.01ms);
        EXPECT_EQ(picturePath(play.drawn("images/bg_").at(0)), arriving);
        EXPECT_THAT(Names(visited.end() - 2, visited.end()), testing::Each(testing::Ne(play.sceneName())));
        visited.push_back(play.sceneName());
        play.ready();
        EXPECT_EQ(play.global.tranBalloon.runningCount(), 25U) << "the new frame's bubbles rise";
    }
}

TEST(Frame, TheTouchBuildNeverComesToTheGifts) {
    Play play;
    // Solving one more makes ten, the count at which the TV build opens the gifts.
    play.global.countScreen = 9;
    play.enter(1);
    solve(play);
    EXPECT_THAT(play.sceneName(), testing::StartsWith("script.mobi.play"));
}

TEST(DropDownMenu, HomeClearsTheScreenAndTheNextActivityBuildsItAnew) {
    Play play;
    for (int round = 0; round < 2; ++round) {
        play.enter(1);
        play.tapPicture("images/btnsh");
        play.tapPicture("images/btnsh"); // While it is still moving.
        play.ready();
        play.tapPicture("images/btnh");
        play.wait(500.01ms);
        EXPECT_EQ(play.sceneName(), "script.mobi.home");
        EXPECT_TRUE(play.isInputOpen());
        // A layer without content has no width, so 0 means that the menu and the rest of the frame
        // are gone.
        EXPECT_EQ(play.game.engine.stage.top->width(), 0) << "something is left above the scenes";
    }
}

TEST(DropDownMenu, ATapOnTheBoardClosesIt) {
    Play play;
    play.enter(1);
    openMenu(play);
    // The first target belongs to the activity, so this tap lands outside the menu.
    play.choose(play.targets().at(0));
    play.wait(501ms);
    EXPECT_FALSE(play.shows("images/btnh"));
}

TEST(DropDownMenu, AVisitEndsOnceWhenTheIdleTimeRunsOutWhileItCloses) {
    const struct {
        const char* button;
        // The countScreen expected at the end: a visit that the idle time ends after btnsh adds
        // one, while leaving by btns or btnh adds nothing.
        int count;
    } choices[] = {
        {"images/btnsh.png", 1}, {"images/btnat.png", 1}, {"images/btns.png", 0}, {"images/btnh.png", 0}};
    for (const auto& [button, count] : choices) {
        SCOPED_TRACE(button);
        Play play;
        play.enter(1);
        const int visit = play.visit();
        openMenu(play);
        // Leaves at most 700 ms, so the idle time runs out while the menu is still closing and two
        // ways to end the visit meet.
        play.wait(play.global.autoTimer - 700ms);
        play.tapPicture(button);
        play.ready();
        EXPECT_EQ(play.visit(), visit + 1) << "input opened again";
        // Long enough for a second ending to show itself, as a further visit or a higher count.
        play.wait(20s);
        EXPECT_EQ(play.visit(), visit + 1);
        EXPECT_EQ(play.global.countScreen, count);
    }
}

} // namespace
} // namespace wavora
