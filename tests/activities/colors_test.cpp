/*
 * Plays the colour screens 10, 30 and 38 on both builds and checks them by what is drawn and which
 * clips sound. The expected colour is read from the screen before a target is chosen, because the
 * choice changes the board; afterwards the named clip and the tint are compared with it. Other
 * tests follow the timing of steps, praise and exits, with waits that put each check in the middle
 * of an animation.
 */
#include "activities/subject.hpp"
#include "support/step_times.hpp"

#include <array>

namespace wavora {
namespace {

using enum Build;
using testing::IsEmpty;
using testing::SizeIs;

/// The colour of the creature or the bucket that is drawn inside the target's box.
std::string colourShownAt(Play& play, const Ref<Node>& target, const std::string& prefix) {
    // A target is matched by place: the picture whose bounds contain its reachable point gives the
    // colour. If no picture of the palette does, the result is "none", which no clip or tint is
    // expected to match.
    const Point point = play.reach(target).value_or(Point{});
    for (const NamedColour& colour : play.global.color) {
        for (const DrawItem& item : play.drawn(prefix + colour.name + ".png")) {
            if (item.screenBounds().contains(point)) {
                return colour.name;
            }
        }
    }
    return "none";
}

TEST(Colors, KeepTheirPace) {
    // The sign's splash and the painted picture take a third and a seventh of 2000 and 1000 ms.
    constexpr double splash = 2000.0 / 3 + 2000.0 / 7;
    // The splash comes to about 952 ms, and this to about 1376 ms.
    constexpr double painted = 900 + splash / 2;
    // clang-format off
    constexpr std::array table{
        StepTimes{10, touch, {1}, {1, 0, splash}, {1, 0, splash}, {1, 0, splash + 500}, 600, 500, -500, 200},
        StepTimes{10, tv,    {1}, {1, 0, splash}, {1, 0, splash}, {1, 0, splash + 500}, 600, 500, -500, 200},
        StepTimes{30, touch, {1, 0, 600}, {1, 0, painted}, {1, 1, 600}, {1, 1, painted}, 600, 900, 0, 300},
        StepTimes{30, tv,    {1, 0, 600}, {1, 0, painted}, {1, 1, 600}, {1, 1, painted}, 700, 900, 0, 300},
        StepTimes{38, touch, {1}, {1, 0, 800}, {1, 0, 800}, {1, 1, 900}, 600, 300, -300, 300},
        StepTimes{38, tv,    {1}, {1, 0, 800}, {1, 0, 800}, {1, 1, 900}, 700, 500, -300, 300},
    };
    // clang-format on
    std::ranges::for_each(table, expectStepTimes);
}

TEST(Colors, EveryTapSplashesAndNamesTheColourOfItsCreature) {
    // The number of taps is exact: the input must still be open before each one, and the screen
    // must have counted after the last.
    for (const auto& [number, build, taps] :
         {std::tuple{10, touch, 4}, std::tuple{10, tv, 4}, std::tuple{38, touch, 12}, std::tuple{38, tv, 6}}) {
        Play play(build);
        play.enter(number);
        play.wait(1s);
        for (int tap = 0; tap < taps; ++tap) {
            ASSERT_TRUE(play.isInputOpen()) << number << " ended after " << tap << " taps";
            // A refilled place comes to the front, so the plank's new creatures are tried too.
            const Ref<Node> target = play.targets().back();
            // Read before the tap, since the creature goes and its place may be filled by another
            // colour.
            const std::string colour = colourShownAt(play, target, "images/vat/");
            play.trace.clear();
            play.choose(target);
            // The first clip is the click and the second the colour's name.
            play.waitUntil([&play] { return play.clips().size() == 2; }, "the colour is named");
            EXPECT_EQ(play.clips().back(), "color/" + colour);

            play.wait(250ms);
            Colour splash = play.drawn("images/vat/bet").at(0).tint;
            // The splash may be partly transparent at this moment, so only its red, green and blue
            // are compared.
            splash.alpha = 1;
            EXPECT_EQ(splash, tintOf(play.global, colour));
            play.ready();
        }
        EXPECT_EQ(play.global.countScreen, 1) << number;
    }
}

// White and black would be lost on the sign and in the picture; the plank's wood shows them.
TEST(Colors, EachBoardShowsDifferentColoursAndWhiteOrBlackOnlyOnThePlank) {
    // The count is how many coloured pictures each board must show.
    for (const auto& [number, picture, count, mayBeWhiteOrBlack] :
         {std::tuple{10, "images/vat/", 4, false}, std::tuple{30, "images/vat/thung", 3, false},
          std::tuple{38, "images/vat/", 6, true}}) {
        for (const Build build : {touch, tv}) {
            SCOPED_TRACE(screenLabel(number, build));
            Play play(build);
            // Kept over all the visits: on the plank one white or black creature in 20 boards is
            // enough, while on the other two a single one fails the test.
            bool wasWhiteOrBlack = false;
            for (int visit = 0; visit < 20; ++visit) {
                play.enter(number);
                int shown = 0;
                for (const NamedColour& colour : play.global.color) {
                    const std::size_t times = play.drawn(picture + colour.name + ".png").size();
                    // The same colour twice on a board would give 2 here.
                    EXPECT_LE(times, 1U) << colour.name;
                    shown += static_cast<int>(times);
                    wasWhiteOrBlack =
                        wasWhiteOrBlack || (times > 0 && (colour.name == "white" || colour.name == "black"));
                }
                EXPECT_EQ(shown, count);
            }
            EXPECT_EQ(wasWhiteOrBlack, mayBeWhiteOrBlack);
        }
    }
}

TEST(Colors, ThePlankPacesItsPraiseByTheLastColourNamedNotByItsSuccessor) {
    // Several seeds are tried, because a board whose last colour and successor have equally long
    // clips couldn't tell the two apart.
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Play play(touch, seed);
        play.enter(38);
        std::string word;
        while (play.isInputOpen()) {
            // Overwritten on each turn, so after the loop it holds the last colour named.
            word = wordFor(play, play.targets().at(0));
        }
        // The praise follows 900 ms after that word has ended.
        EXPECT_TIME(play.startOf("true/") - play.startOf(word), 900ms + play.duration(word));
    }
}

TEST(Colors, ACreatureTappedAsItPopsInStaysGone) {
    for (const Build build : {touch, tv}) {
        Play play(build);
        play.enter(10);
        // After 2 ms the creature is still growing, which the check on its scale confirms. The
        // rest of that animation must not bring it back once it has been tapped.
        play.wait(2ms);
        const Ref<Node> creature = play.targets().at(0);
        ASSERT_LT(creature->xScale, 0.8);
        wordFor(play, creature);
        EXPECT_FALSE(creature->isShowing());
    }
}

// Halfway through its 300 ms the board's exit has gone 25 of its 50 units.
TEST(Colors, AFinishedBoardLeavesItsOwnWayAtItsOwnTime) {
    struct Case {
        int number;
        bool isDemonstrated;
        const char* board;   ///< Its picture.
        Point away;          ///< Where 150 ms of its exit take it.
        bool goesWithPraise; ///< Otherwise when the praise ends.
    };
    constexpr Point right{25, 0};
    constexpr Point down{0, 25};
    constexpr Point up{0, -25};
    // Screen 10 leaves to the right when solved by hand and downwards when demonstrated. Screen 38
    // leaves downwards both times, but goes along with the praise only when solved by hand.
    for (const Case& row :
         {Case{10, false, "images/vat/bang5", right, false}, Case{10, true, "images/vat/bang5", down, false},
          Case{30, false, "images/vat/banggo1", up, false}, Case{30, true, "images/vat/banggo1", up, false},
          Case{38, false, "images/vat/tambanggo_2", down, true},
          Case{38, true, "images/vat/tambanggo_2", down, false}}) {
        for (const Build build : {touch, tv}) {
            SCOPED_TRACE(screenLabel(row.number, build) + (row.isDemonstrated ? ", demonstrated" : ""));
            Play play(build);
            play.enter(row.number);
            play.wait(1s); // The plank's focus comes as its creatures have popped in.
            if (row.isDemonstrated) {
                // This closes the input, so the loop below makes no choices in a demonstrated
                // case.
                play.autoplay();
            }
            while (play.isInputOpen()) {
                wordFor(play, play.targets().at(0));
            }
            play.waitUntil([&play] { return play.clips().back().starts_with("true/"); }, "the praise starts");
            const auto place = [&play, &row] { return play.drawn(row.board).at(0).screenBounds().centre(); };
            // Taken as the praise starts, before an exit has moved the board; the later places are
            // measured from here.
            const Point still = place();
            const auto expectAt = [&](Point expected) {
                const Point shown = place();
                EXPECT_NEAR(shown.x, expected.x, 0.01);
                EXPECT_NEAR(shown.y, expected.y, 0.01);
            };

            play.wait(150ms);
            // A board that waits for the end of the praise must not have moved yet.
            expectAt(row.goesWithPraise ? still + row.away : still);
            if (!row.goesWithPraise) {
                const Millis praiseEnds = play.startOf("true/") + play.duration(play.clips().back());
                // The time already spent is taken off, so the check falls 150 ms after the praise
                // ends, halfway through the exit.
                play.wait(praiseEnds + 150ms - play.now());
                expectAt(still + row.away);
            }
        }
    }
}

TEST(Colors, ThePictureWearsOnlyTheColourOfTheLastBucket) {
    for (const Build build : {touch, tv}) {
        Play play(build);
        play.enter(30);
        play.wait(1s);
        for (const Ref<Node>& bucket : play.targets()) {
            // On TV the focus must reach the buckets in the same order as the targets; on touch
            // there is no focus to check.
            EXPECT_TRUE(build == touch || play.game.presetControls.focused() == bucket);
            const std::string colour = colourShownAt(play, bucket, "images/vat/thung");
            EXPECT_EQ(wordFor(play, bucket), "color/" + colour);
            const std::vector<DrawItem> layers = play.drawn("images/vat/fillcolor");
            // There are two layers after each bucket, so they don't pile up as more are chosen.
            // The last one drawn lies on top and must wear the newest colour.
            ASSERT_THAT(layers, SizeIs(2));
            EXPECT_EQ(layers.back().tint, tintOf(play.global, colour));
        }
        // Once they have all been used, no bucket is left on the screen.
        EXPECT_THAT(play.drawn("images/vat/thung"), IsEmpty());
    }
}

} // namespace
} // namespace wavora
