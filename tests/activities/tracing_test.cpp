#include "activities/tracing/class_trace.hpp"
#include "activities/tracing/tracing.hpp"
#include "support/play.hpp"

namespace wavora {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::StartsWith;

constexpr Colour magenta{1, 0, 1, 1};

/// A tracing screen, on the glyph that a test asks for.
class Stone : public Play {
public:
    explicit Stone(Build build = Build::touch) : Play(build) {}

    /// Enters the activity again and again until that glyph is drawn.
    void enterGlyph(const std::string& glyph) {
        do {
            enter(glyph < "a" ? 25 : 26);
        } while (!shows("trace/stroke" + glyph));
        points = guidePoints(pointTrace(game.engine.resources, glyph));
        boardToScreen_ = targets().at(0)->parent()->toScreen();
    }

    void watchDemonstration() {
        tapPicture("trace/stroke");
        ready();
    }

    Point onScreen(std::size_t point) const { return boardToScreen_(points.at(point).at); }
    Point resumeArrow() const { return drawn(guideArrowPicture).at(0).screenBounds().centre(); }
    void finger(TouchPhase phase, Point at) { send(TouchEvent{phase, at, 7}); }
    auto paintedDots() const { return std::ranges::count(drawn("trace/brush"), magenta, &DrawItem::tint); }

    /// From the resume arrow through the points from `first` to `last`, `stride` units at a move.
    void drag(std::size_t first, std::size_t last, double stride) {
        Point at = resumeArrow();
        finger(began, at);
        for (std::size_t point = first; point <= last; ++point) {
            do {
                at = stepToward(at, onScreen(point), 0, stride);
                finger(moved, at);
            } while (pointDistance(at, onScreen(point)) > 0.01);
        }
    }

    /// From the resume arrow through the whole glyph and up, `stride` units at a move, turning for the
    /// next point as soon as it is within one stride of this one, as a quick finger cuts the corners.
    void sweep(double stride) {
        Point at = resumeArrow();
        finger(began, at);
        for (std::size_t point = 0; point < points.size(); ++point) {
            while (pointDistance(at, onScreen(point)) > stride) {
                at = stepToward(at, onScreen(point), stride);
                finger(moved, at);
            }
        }
        finger(ended, at);
    }

    /// The numerals "1" to "9", then the letters.
    Names glyphs() const {
        Names all(global.number.begin() + 1, global.number.end() - 1);
        all.insert(all.end(), global.alphabet.begin(), global.alphabet.end());
        return all;
    }

    std::vector<GuidePoint> points;

private:
    Affine boardToScreen_;
};

TEST(Tracing, EveryGlyphCanBeTracedAndEndsOnWhatItShows) {
    Stone stone;
    for (const std::string& glyph : stone.glyphs()) {
        SCOPED_TRACE(glyph);
        stone.enterGlyph(glyph);
        std::size_t pictures = 0;
        std::string word;
        const Subscription atPraise = stone.game.engine.audio.clipStarted.listen([&](const Sound& sound) {
            if (sound->path.find("/true/") != std::string::npos) {
                pictures = stone.drawn("images/vocabulary/").size();
                word = picturePath(stone.drawn("images/vocabulary/").at(0));
                EXPECT_GT(stone.paintedDots(), 0);
            }
        });
        solve(stone);

        const Names clips = stone.clips();
        const Names ending(clips.begin() + 4, clips.end() - 1); // After question, click, name and click.
        if (glyph < "a") {
            ASSERT_EQ(std::to_string(pictures), glyph);
            ASSERT_EQ(ending.size(), pictures);
            EXPECT_EQ(ending.back(), "number/" + glyph);
        } else {
            ASSERT_THAT(ending,
                        ElementsAre("alphabet/" + glyph, "other/for", StartsWith("vocabulary/" + glyph)));
            EXPECT_EQ(word, "images/" + ending[2] + ".png");
        }
    }
}

TEST(Tracing, WorksSlowlyOrSweepingAndCompletesOnlyOnTheLift) {
    for (const double stride : {1.0, 45.0}) {
        Stone stone;
        stone.enterGlyph("4");
        stone.watchDemonstration();
        EXPECT_TIME(stone.now() - stone.startOf("number/4"),
                    2 * stone.duration("number/4") + 16 * traceStepTime);

        stone.drag(0, 15, stride);
        stone.finger(moved, {0, 0}); // On past the last point.
        stone.wait(60s);
        EXPECT_TRUE(stone.isInputOpen());
        stone.finger(ended, {0, 0});
        stone.ready();
        EXPECT_EQ(stone.global.countScreen, 1);
    }
}

// Twelve units at a move, at sixty moves a second, is a quick sweep: most glyphs in half a second.
TEST(Tracing, AQuickSweepNearThePointsTracesEveryGlyph) {
    Stone stone;
    for (const std::string& glyph : stone.glyphs()) {
        SCOPED_TRACE(glyph);
        stone.enterGlyph(glyph);
        stone.watchDemonstration();
        stone.sweep(12);
        EXPECT_FALSE(stone.isInputOpen()) << "the lift didn't complete it";
    }
}

TEST(Tracing, PointsAreReachedInOrderAndALiftBringsTheArrowToWhereItGoesOn) {
    Stone stone;
    stone.enterGlyph("4");
    stone.watchDemonstration();
    stone.drag(3, 3, 1000);
    EXPECT_EQ(stone.paintedDots(), 0);
    stone.finger(cancelled, {});

    for (const auto& [first, last, resume] : {std::array<std::size_t, 3>{0, 2, 2}, {3, 4, 5}}) {
        stone.drag(first, last, 1000);
        EXPECT_FALSE(stone.shows(guideArrowPicture));
        stone.finger(ended, {});
        EXPECT_LT(pointDistance(stone.resumeArrow(), stone.onScreen(resume)), 0.01);
    }

    // Left alone, it is counted out without a second demonstration.
    stone.trace.clear();
    const Millis lifted = stone.now();
    stone.waitForNextScene();
    EXPECT_THAT(stone.clips(),
                ElementsAre("number/1", "number/2", "number/3", "number/4", StartsWith("true/")));
    EXPECT_TIME(stone.startOf("number/1") - lifted, 35s + 500ms + 300ms + 100ms);
}

TEST(Tracing, ALiftWhileTheMenuMovesStillBringsBackTheArrowAndTheIdleTimer) {
    Stone stone;
    stone.enterGlyph("1");
    stone.watchDemonstration();
    stone.drag(0, 1, 10);
    stone.tapPicture("images/btnsh");
    ASSERT_FALSE(stone.isInputOpen());
    stone.finger(ended, {});
    EXPECT_TRUE(stone.shows(guideArrowPicture));
    EXPECT_TRUE(stone.global.autoTimerId.isRunning());
}

// The frame slides on for seconds after a skip: nothing of the board may be left hanging in it.
TEST(Tracing, ASkipTakesThePaintAndTheArrowsAwayWithTheStone) {
    struct Case {
        const char* state;
        Build build;
        const char* glyph;
        void (*reach)(Stone&);
    };
    const Case cases[] = {
        {"demonstrating", Build::touch, "4",
         [](Stone& stone) {
             stone.tapPicture("trace/stroke");
             stone.wait(2s);
         }},
        {"finger down", Build::touch, "e",
         [](Stone& stone) {
             stone.watchDemonstration();
             stone.drag(0, 3, 10);
         }},
        {"lifted", Build::touch, "7",
         [](Stone& stone) {
             stone.watchDemonstration();
             stone.drag(0, 3, 10);
             stone.finger(ended, {});
         }},
        {"waiting", Build::tv, "b", [](Stone&) {}},
        {"demonstrating", Build::tv, "2",
         [](Stone& stone) {
             stone.key("fire");
             stone.wait(2s);
         }},
    };
    for (const auto& [state, build, glyph, reach] : cases) {
        SCOPED_TRACE(std::string(state) + (build == Build::tv ? " on TV" : "") + ", " + glyph);
        Stone stone(build);
        stone.enterGlyph(glyph);
        reach(stone);
        // As the menu does, once input is open: after the demonstration on touch, and on TV, where
        // input never opens again after a press, too late to skip at all.
        stone.skip();
        stone.finger(ended, {}); // A finger that was down lifts only now.
        stone.waitUntil([&stone] { return !stone.shows("images/vat/cucda"); }, "the stone goes");
        stone.wait(1s);
        EXPECT_FALSE(stone.shows("trace/brush"));
        EXPECT_FALSE(stone.shows(guideArrowPicture));
    }
}

TEST(Tracing, OnTvAPressPaintsTheGlyphAndGoesStraightOn) {
    Play play(Build::tv);
    play.enter(26);
    play.key("fire");
    play.wait(200ms);
    EXPECT_FALSE(play.shows("control/"));
    play.ready();
    EXPECT_EQ(play.global.countScreen, 1);
}

TEST(Tracing, ASegmentHasADotEveryFiveUnitsButElevenAtMost) {
    for (const auto& [length, dots] : {std::pair{0.0, 2U}, {5, 2}, {10, 3}, {44, 10}, {60, 11}}) {
        const std::vector<Point> points = interpolatePoints({}, {0, length}, 5);
        EXPECT_EQ(points.size(), dots);
        EXPECT_EQ(points.back(), (Point{0, length}));
    }
    EXPECT_DOUBLE_EQ(angleOf({0, -1}), 270);
}

TEST(ClassTrace, WritesItsGlyphInTheColourOfTheMomentWithTheArrowAhead) {
    Play play;
    classTrace maker(play.game);
    Group& host = *play.game.engine.scenes.current()->view;
    EXPECT_FALSE(maker.create(host, ""));

    const Ref<TraceObject> seven = maker.create(host, "7");
    maker.setColor({1, 0, 0, 1});
    Millis endedAt{};
    seven->autoTrace().then([&] { endedAt = play.now(); });
    play.wait(100ms + 300ms);
    ASSERT_EQ(seven->gPoint->children().size(), 10U);
    EXPECT_EQ(seven->gPoint->children()[0]->tint, (Colour{1, 0, 0, 1}));
    EXPECT_EQ(seven->stroke->tint, Colour::white());

    play.wait(4 * 300ms);
    EXPECT_EQ(seven->muiten->position(), (Point{190, 118}));
    play.wait(5s);
    EXPECT_TIME(endedAt, 100ms + 11 * 300ms);
    EXPECT_EQ(seven->curId, 12U);
}

TEST(ClassTrace, StopsWhenItsActivityIsLeft) {
    Play play;
    play.enter(1);
    classTrace maker(play.game);
    const Ref<TraceObject> letter = maker.create(*play.game.engine.stage.top, "a");
    letter->autoTrace().then([] { ADD_FAILURE() << "it went on to the end"; });
    play.wait(1s);
    play.gotoScene("script.mobi.home");
    play.wait(10s);
    EXPECT_EQ(letter->curId, 5U);
}

} // namespace
} // namespace wavora
