/*
 * Checks timers, animations, tasks and sounds against one clock that the test advances by hand.
 * `note` makes a callback that adds its text to `events`, so both the order of completions and
 * their absence can be compared. The Action that a start returns can be cancelled, after which its
 * callback no longer runs. Time and Sounds are the same fixture under two names.
 */
#include "support/bare_engine.hpp"

namespace wavora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Time = BareEngine;

TEST_F(Time, EverythingFiresInOrderOfItsDueTimeAndTiesInStartingOrder) {
    // Started first but due last, a quarter of a millisecond after the one-second timer. As a
    // single advance covers everything, only the due times can put it in its place.
    clock.after(1000.25ms, note("late timer"));
    engine.audio.play(engine.audio.load("clip")).then(note("clip"));
    top.addGroup()->animate({.x = 1, .time = 1s}).then(note("animation"));
    clock.after(1s, note("timer"));
    clock.after(-5ms, note("overdue"));
    EXPECT_THAT(events, IsEmpty());

    clock.advance(5s);
    EXPECT_THAT(events, ElementsAre("overdue", "clip", "animation", "timer", "late timer"));
}

Task chain(Clock& clock, Ref<Node> moving, std::vector<double>& seen) {
    for (int link = 0; link < 300; ++link) {
        // Each wait has to count from when the last one was due, not from the end of the frame.
        // Only then do 300 waits of 10/3 ms take 1000 ms, even inside one frame of 5000 ms.
        co_await clock.after(Millis(10.0 / 3));
        seen.push_back(moving->x);
    }
    seen.push_back(clock.now().count());
}

TEST_F(Time, ChainsDoNotDriftAndSeeTheSameValuesAtAnyFrameRate) {
    for (const Millis frame : {Millis(1000.0 / 30), Millis(1000.0 / 144), Millis(5000)}) {
        const Millis start = clock.now();
        const auto moving = top.addGroup();
        moving->animate({.x = 600, .time = 2s});
        std::vector<double> seen;
        const Action running = chain(clock, moving, seen).start();
        while (running.isRunning()) {
            clock.advance(frame);
        }
        // The hundredth value is read at 333.3 ms, a sixth of the way through two seconds, and 600
        // / 6 = 100.
        EXPECT_NEAR(seen[99], 100, 1e-6);
        EXPECT_NEAR(seen.back(), start.count() + 1000, 1e-6);
    }
}

TEST_F(Time, TimersRepeatPauseResumeAndCancelThemselves) {
    std::vector<double> ticks;
    Action ticking;
    ticking = clock.every(100ms, [&] {
        ticks.push_back(clock.now().count());
        if (ticks.size() == 3) {
            ticking.cancel();
        }
    });
    clock.advance(130ms);
    ticking.pause();
    clock.advance(1s);
    ticking.resume();
    clock.advance(10s);
    // Paused at 130 ms, the timer has 70 ms left; resumed at 1130, it fires at 1200. The third
    // tick cancels it from within its own callback.
    EXPECT_THAT(ticks, ElementsAre(100, 1200, 1300));
    EXPECT_EQ(clock.pendingCount(), 0U);
}

TEST_F(Time, CancellingAnimationsLeavesTheValuesCallsNothingAndSparesTheChildren) {
    const auto group = top.addGroup();
    const auto child = group->addImage("a");
    group->isVisible = false;
    group->animate({.x = 100, .time = 1s}).then(note("group"));
    child->animate({.y = 100, .time = 1s}).then(note("child"));
    clock.advance(250ms);
    group->cancelAnimations();
    clock.advance(1s);
    // A quarter of the second has passed, so `x` stops at 25 of 100. The child still completes,
    // though its group is hidden.
    EXPECT_EQ(group->x, 25);
    EXPECT_THAT(events, ElementsAre("child"));
}

Task slide(Ref<Node> object, Callback afterwards) {
    co_await object->animate({.x = 100});
    afterwards();
}

Task nested(Ref<Node> object, Callback afterwards) {
    // Run to its end, this calls `afterwards` twice, once in `slide` and once here, so a test can
    // see where a task was stopped.
    co_await slide(object, afterwards);
    afterwards();
}

TEST_F(Time, ATaskAndWhatItAwaitsEndTogether) {
    const auto object = top.addGroup();
    nested(object, note("cancelled task")).start().cancel();
    clock.advance(1s);
    EXPECT_EQ(object->x, 0);

    const Action task = nested(object, note("removed object")).start();
    object.remove();
    EXPECT_FALSE(task.isRunning());
    EXPECT_FALSE(nested(object, note("removed beforehand")).start().isRunning());
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(clock.pendingCount(), 0U);
}

TEST_F(Time, ATaskMayCancelItsOwnOwner) {
    ActionList owner;
    nested(top.addGroup(), [&] {
        // Called from inside `slide`, so the second call never comes and "ran" appears once.
        owner.cancel();
        events.emplace_back("ran");
    }).start(owner);
    clock.advance(1s);
    EXPECT_THAT(events, ElementsAre("ran"));
}

using Sounds = BareEngine;

TEST_F(Sounds, AClipThatCannotBeLoadedOrFindsNoChannelStillCompletes) {
    const Sound sound = engine.audio.load("clip");
    for (int channel = 0; channel < wavora::Speaker::channelCount; ++channel) {
        engine.audio.play(sound, {.loop = true}).then(note("loop"));
    }
    engine.audio.play(sound).then(note("crowded out"));
    engine.audio.play(engine.audio.load("missing")).then(note("missing"));
    clock.advance(1s);
    // Neither waits for a looping clip to end, which would be never.
    EXPECT_THAT(events, ElementsAre("missing", "crowded out"));
}

TEST_F(Sounds, StoppingCompletesNothingAndAStaleHandleStopsNoOneElse) {
    const Action first = engine.audio.play(engine.audio.load("clip"));
    clock.advance(1s);
    const Action second = engine.audio.play(engine.audio.load("clip")).then(note("second"));
    // The first clip has finished, so its handle must not stop the one that plays now.
    first.cancel();
    EXPECT_THAT(stoppedChannels, IsEmpty());

    second.cancel();
    clock.advance(2s);
    EXPECT_THAT(stoppedChannels, ElementsAre(0));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(engine.audio.loadedCount(), 0U);
}

TEST_F(Sounds, ClipsAndPicturesAreLoadedOnceWhileInUse) {
    EXPECT_EQ(engine.audio.load("clip"), engine.audio.load("clip"));
    top.addImage("a");
    top.addImage("a");
    // One load for the clip and one for the picture. Both sounds above live until their comparison
    // ends, so the second finds the first.
    EXPECT_EQ(loads, 2);
    top.removeChildren();
    EXPECT_EQ(engine.stage.pictureCount(), 0U);
}

} // namespace
} // namespace wavora
