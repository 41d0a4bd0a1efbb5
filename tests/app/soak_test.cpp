// A little of what `wavora-soak` does a lot of, with fixed seeds.

#include "drive/referee.hpp"
#include "drive/soak.hpp"
#include "shell/scene_names.hpp"
#include "support/play.hpp"

namespace wavora {
namespace {

// With 8 shares, share 0 takes the starts 0, 8, 16 and so on, and share 1 takes 1, 9, 17.
constexpr std::size_t shareCount = 8;

/// The scenes are dealt out into shares, which run side by side.
class Mashing : public testing::TestWithParam<std::size_t> {
protected:
    // Calls check with each start of this share and its index in allStarts(), which serves as the
    // seed. The seed doesn't depend on the share, so changing shareCount leaves the runs as they
    // were.
    template <typename Check>
    static void forEachStart(Check check) {
        const std::vector<Start> starts = allStarts();
        for (std::size_t i = GetParam(); i < starts.size(); i += shareCount) {
            SCOPED_TRACE(starts[i].scene + " with seed " + std::to_string(i));
            check(starts[i], i);
        }
    }
};

// There is no expectation in the body, so a failure has to come out of mashAndSolve itself.
TEST_P(Mashing, LeavesEverySceneSolvableAndCountsNoneTwice) {
    forEachStart([](const Start& start, std::uint64_t seed) {
        Tally tally;
        mashAndSolve(start, {.seed = seed}, 3, tally);
    });
}

// The same seed is played at three frame rates, with frames of about 33.3, 16.7 and 6.9 ms, and
// the recorded events must be equal.
TEST_P(Mashing, GivesTheSameTraceAtAnyFrameRate) {
    forEachStart([](const Start& start, std::uint64_t seed) {
        const auto traceAt = [&](double framesPerSecond) {
            std::vector<TraceEvent> trace;
            const auto record = [&trace](const TraceEvent& event) { trace.push_back(event); };
            Tally tally;
            // Inverting the seed gives other input than in the test above: start 0 plays with the
            // highest 64-bit value instead of 0.
            mashAndSolve(start, {.seed = ~seed, .frameTime = 1000ms / framesPerSecond, .onEvent = record}, 1,
                         tally);
            return trace;
        };
        const std::vector<TraceEvent> usual = traceAt(60);
        EXPECT_EQ(traceAt(30), usual);
        EXPECT_EQ(traceAt(144), usual);
    });
}

// Range leaves out its end, so the shares are 0 to 7 and together take each start once.
INSTANTIATE_TEST_SUITE_P(Shares, Mashing, testing::Range<std::size_t>(0, shareCount));

// One seed may never come upon the gate. The tally is therefore shared by all ten, and the last
// line makes sure that the gate was met at least once, as otherwise the test would pass idly.
TEST(MashedCatalogue, IsLeftAlsoFromUnderTheGate) {
    Tally tally;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        mashAndSolve({"ios", touchCatalogueSceneName}, {.seed = seed}, 1, tally);
    }
    EXPECT_GT(tally.solved["the gate"], 0);
}

class LongAfternoon : public testing::TestWithParam<Build> {};

// The first census is taken after some play, not at the start, so that what is set up once and
// kept doesn't look like a leak. Anything that piles up between 10 and 150 makes the two differ.
TEST_P(LongAfternoon, LeavesNothingBehind) {
    Driver driver(optionsFor(GetParam()));
    Afternoon afternoon(driver);
    afternoon.playUntil(10);
    const Census early = afternoon.census();
    afternoon.playUntil(150);
    EXPECT_EQ(afternoon.census(), early);
}

INSTANTIATE_TEST_SUITE_P(Builds, LongAfternoon, testing::Values(Build::touch, Build::tv));

// Tests the referee itself: each case spoils one thing in a running scene and names a part of the
// complaint that must follow.
TEST(Referee, NoticesWhatAChildWould) {
    using Damage = void (*)(Play&);
    const std::pair<const char*, Damage> cases[] = {
        {"part-sized", [](Play& play) { play.targets().back()->setScale(0.3); }},
        {"faded", [](Play& play) { play.targets().back()->alpha = 0.5; }},
        {"out of reach", [](Play& play) { play.targets().back()->x += 2 * screenWidth; }},
        {"has the focus", [](Play& play) { play.game.presetControls.removeControls(); }},
        {"no mark", [](Play& play) { play.game.presetControls.resetSelectByOne(0); }},
        {"idle timer", [](Play& play) { play.global.autoTimerId.cancel(); }},
        {"counted 2 times", [](Play& play) { ++play.global.countScreen; }},
    };
    for (const auto& [complaint, damage] : cases) {
        Play play(Build::tv);
        // The twin goes to the same scene and is never damaged, so the referee learns from it what
        // is normal.
        Play twin(Build::tv);
        Referee referee(play);
        play.gotoScene("script.tvos.play41");
        twin.gotoScene("script.tvos.play41");
        referee.learnFrom(twin);
        play.ready();
        play.wait(5s);
        damage(play);
        // Either step may be the one that complains, so both are in one callable. ThrowsMessage
        // runs it, after the damage is done.
        const auto judge = [&referee] {
            referee.inspect();
            referee.solveAndCheck();
        };
        EXPECT_THAT(judge, testing::ThrowsMessage<DriverError>(testing::HasSubstr(complaint)));
    }
}

} // namespace
} // namespace wavora
