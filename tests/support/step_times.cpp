/*
 * Measures the pace of an activity against a table of expected times. It is played twice, each
 * time in a new game: once by tapping the targets one by one, once by the built-in demonstration.
 * Expected moments are worked out from the lengths of the clips that really played, so the table
 * holds just the gaps. The helpers read the trace, which must be cleared before a step or older
 * clips would be taken for its own.
 */
#include "support/step_times.hpp"

namespace wavora {

namespace {

bool isCheering(const Play& play) {
    return play.game.Wavora.MRight->isVisible;
}

bool hasPraised(const Play& play) {
    return std::ranges::any_of(play.clips(), [](const std::string& clip) { return clip.starts_with("true/"); });
}

/// The clips that have started, but for clicks and praise.
std::vector<TraceEvent> wordsOf(const Play& play) {
    std::vector<TraceEvent> words = play.trace;
    std::erase_if(words, [](const TraceEvent& event) {
        // The names here are full paths, unlike the short ones that clips returns, hence the
        // search within them.
        return event.kind != TraceEvent::Kind::clip || event.name.find("click1") != std::string::npos ||
               event.name.find("/true/") != std::string::npos;
    });
    return words;
}

/// Returns the time of the cheer.
Millis waitForPraise(Play& play) {
    play.waitUntil([&play] { return isCheering(play); }, "the mascot cheers");
    // Noted before the second wait, which moves the clock on to the praise.
    const Millis cheer = play.now();
    play.waitUntil([&play] { return hasPraised(play); }, "the praise starts");
    return cheer;
}

void expectTaps(Play& play, const StepTimes& times) {
    // One round for each tap, until the mascot cheers after the last.
    for (int tap = 1; !isCheering(play); ++tap) {
        play.wait(2s);
        play.trace.clear();
        play.choose(play.targets().at(0));
        play.waitUntil([&play] { return play.isInputOpen() || isCheering(play); }, "the step is over");

        const TraceEvent word = wordsOf(play).at(0);
        // Counts from the start of this tap's click. With a click of 100 ms and a word of 800 ms,
        // a lag of 1 click, 1 word and 500 ms is due 1400 ms after it.
        const auto timeOf = [&](Lag lag) {
            return play.startOf("click1") + lag.clicks * play.duration("click1") +
                   Millis(lag.words * word.value + lag.ms);
        };
        EXPECT_TIME(word.time, timeOf(times.word));
        if (play.isInputOpen()) {
            EXPECT_TIME(play.now(), timeOf(times.inputOpens) - Millis(tap == 2 ? times.secondTapSooner : 0));
        } else {
            // Must come before the praise is looked up, as it waits for that clip to start.
            EXPECT_TIME(waitForPraise(play), timeOf(times.cheer));
            EXPECT_TIME(play.startOf("true/"), timeOf(times.praise));
        }
    }
}

void expectDemonstration(Play& play, const StepTimes& times) {
    play.wait(2s);
    play.trace.clear();
    // Counted before the demonstration starts to work through the targets.
    const std::size_t steps = play.targets().size();
    Millis time = play.now() + Millis(times.firstStep);
    play.autoplay();
    const Millis cheer = waitForPraise(play);

    EXPECT_TIME(play.startOf(""), time);
    const std::vector<TraceEvent> words = wordsOf(play);
    EXPECT_EQ(words.size(), steps);
    // Ends at the time one more step would have begun. From 1000 ms, words of 800 and 600 ms with
    // a gap of 200 give 2800.
    for (const TraceEvent& word : words) {
        time += Millis(word.value + times.gap);
    }
    EXPECT_TIME(cheer, time + Millis(times.demonstratedCheer));
    EXPECT_TIME(play.startOf("true/"), time + Millis(times.demonstratedPraise));
}

} // namespace

void expectStepTimes(const StepTimes& times) {
    SCOPED_TRACE("play" + std::to_string(times.number) + (times.build == Build::tv ? " on TV" : ""));
    for (const auto expect : {expectTaps, expectDemonstration}) {
        Play play(times.build);
        play.enter(times.number);
        expect(play, times);
    }
}

// Gives the first clip that isn't the click, or an empty string if the step ended without one.
std::string wordFor(Play& play, const Ref<Node>& target) {
    play.trace.clear();
    play.choose(target);
    play.waitUntil([&play] { return play.isInputOpen() || hasPraised(play); }, "the step is over");
    const Names clips = play.clips();
    const auto word = std::ranges::find_if(clips, [](const std::string& clip) { return clip != "click1"; });
    return word != clips.end() ? *word : "";
}

} // namespace wavora
