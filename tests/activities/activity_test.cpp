// The life cycle, told on the number bubbles.

#include "support/play.hpp"

#include <filesystem>

namespace wavora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// About 476 ms.
constexpr Millis popTime = 1000.0ms * 10 / 21;

TEST(Activity, SpeaksOpensNamesPraisesAndCounts) {
    for (const auto& [build, praiseDelay] : {std::pair{Build::touch, 300ms}, std::pair{Build::tv, 500ms}}) {
        Play play(build);
        play.enter(1);
        EXPECT_TIME(play.startOf("question/"), 300ms);
        // The question starts at 300 ms, so the input opens 600 ms after it ends.
        EXPECT_TIME(play.now(), play.duration("question/play1") + 900ms);
        EXPECT_TRUE(play.shows("images/wavora_pause"));

        for (const Ref<Node>& bubble : play.targets()) {
            play.ready();
            play.trace.clear();
            play.choose(bubble);
            // A second tap follows at once, while the first choice is still being answered. The
            // clip list below must hold one click and one number, which shows that this tap was
            // ignored.
            play.tap(play.targets().empty() ? Point{} : play.targets().back()->contentBounds().centre());
            play.waitUntil([&play] { return play.isInputOpen() || play.shows("images/wavora_right"); },
                           "the step ends");
            ASSERT_THAT(play.clips(), ElementsAre("click1", StartsWith("number/")));
            // A step lasts for its click, then the number's name, then the pop.
            EXPECT_TIME(play.now() - play.startOf("click1"),
                        play.duration("click1") + play.duration(play.clips()[1]) + popTime);
        }
        // The last step has just ended here, so the praise is timed from this moment.
        const Millis cheer = play.now();
        play.waitUntil([&play] { return play.global.countScreen == 1; }, "the screen counts");
        EXPECT_TIME(play.startOf("true/"), cheer + praiseDelay);
        EXPECT_TIME(play.now(), cheer + praiseDelay + play.duration(play.clips().back()));
    }
}

TEST(Activity, TheIdleTimerRestartsAfterEachStepAndDemonstratesWhatIsLeft) {
    for (const auto& [build, firstStep, gap] :
         {std::tuple{Build::touch, 600ms, 800ms}, std::tuple{Build::tv, 700ms, 500ms}}) {
        Play play(build);
        play.enter(1);
        // These 30 seconds must not count towards the idle time: the demonstration is expected 35
        // seconds after the input reopens, not 5.
        play.wait(30s);
        play.choose(play.targets().at(1));
        play.ready();
        const Millis opened = play.now();
        play.trace.clear();
        play.waitForNextScene();

        const Names clips = play.clips();
        // One bubble was chosen by hand, so the demonstration has two left to name before the
        // praise.
        ASSERT_THAT(clips, ElementsAre("click1", StartsWith("number/"), "click1", StartsWith("number/"),
                                       StartsWith("true/")));
        EXPECT_TIME(play.startOf("click1"), opened + 35s + firstStep);
        // The gap runs from the end of the first name to the start of the second, with the second
        // click inside it.
        EXPECT_TIME(play.startOf(clips[3]) - play.startOf("number/"), play.duration(clips[1]) + gap);
    }
}

TEST(Activity, WaitsForEverWithoutAnIdleTime) {
    Play play;
    // Set before the scene is entered, so that the activity starts without an idle time.
    play.global.autoTimer = 0ms;
    play.enter(1);
    play.wait(600s);
    EXPECT_TRUE(play.isInputOpen());
}

TEST(Activity, HooksThatComeTooLateAreIgnored) {
    Play play;
    play.enter(1);
    play.autoplay();
    const int visit = play.visit();
    // Both hooks are fired every 250 ms until the scene changes, so they also arrive during the
    // demonstration and the praise. None of them may open the input again.
    while (play.visit() == visit) {
        play.autoplay();
        play.skip();
        EXPECT_FALSE(play.isInputOpen());
        play.wait(250ms);
    }
    // Long enough for a stray second change of scene to show, yet shorter than the 35 second idle
    // time, so the new screen doesn't begin to demonstrate itself.
    play.wait(20s);
    EXPECT_EQ(play.visit(), visit + 1);
    EXPECT_EQ(play.global.countScreen, 1);
}

TEST(Activity, MakesRoomForTheBannerOnlyOnlineAndOutOfKidsMode) {
    const auto heightOfFirstBubble = [](bool isOnline, bool isKidmode) {
        Play play({.isOnline = isOnline});
        play.global._isKidmode = isKidmode;
        play.gotoScene("script.mobi.play1");
        // In kids mode the network must not even be probed.
        EXPECT_EQ(play.machine.probeCount, isKidmode ? 0 : 1);
        play.ready();
        return play.targets().at(0)->contentBounds().top;
    };
    // The banner pushes the first bubble down by 35 units.
    EXPECT_NEAR(heightOfFirstBubble(true, false) - heightOfFirstBubble(false, false), 35, 1e-6);
    EXPECT_EQ(heightOfFirstBubble(true, true), heightOfFirstBubble(false, false));
}

TEST(Activity, CanBeFinishedThoughNoClipLoads) {
    // Declared before the play, so the directory outlives it.
    const TemporaryDirectory mute;
    const std::filesystem::path assets = HeadlessMachine({}).options.assetsDirectory;
    // Links everything except the audio folder, so pictures load as usual and only the clips are
    // absent.
    for (const auto& entry : std::filesystem::directory_iterator(assets)) {
        if (entry.path().filename() != "audio") {
            std::filesystem::create_symlink(entry.path(), mute.path() / entry.path().filename());
        }
    }
    Play play({.assetsDirectory = mute.path()});
    play.enter(1);
    solve(play);
    EXPECT_EQ(play.global.countScreen, 1);
}

} // namespace
} // namespace wavora
