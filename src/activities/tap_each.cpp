/*
 * Counts and plays the items of a screen. A tap and a demonstrated step both get their Step from
 * nextStep, disarm the item and go through playAndMoveFocus to playStep. A tap waits for its step
 * before it opens input or finishes, whereas autoPlay starts the steps by a timetable worked out
 * beforehand.
 */
#include "activities/tap_each.hpp"

namespace wavora {

void TapEach::addItem(const Ref<Node>& part, std::string clipName) {
    items_.push_back({.part = part, .clip = std::move(clipName)});
    armItem(items_.size() - 1);
}

void TapEach::armItem(std::size_t item) {
    arm(items_[item].part, [this, item] { return tap(item, false); });
}

void TapEach::addSecondPart(const Ref<Node>& part) {
    arm(part, [this, item = items_.size() - 1] { return tap(item, true); });
    items_.back().secondPart = part;
}

void TapEach::disarmItem(std::size_t item) const {
    disarm(items_[item].part);
    if (items_[item].secondPart) {
        disarm(items_[item].secondPart);
    }
}

TapEach::Step TapEach::nextStep(std::size_t item, bool isDemonstration) {
    // Counted when the step is created, not when it has played: autoPlay has counted all of its
    // steps before it calls finish.
    ++done_;
    return {.item = item, .count = done_, .isLast = done_ == stepCount(), .isDemonstration = isDemonstration};
}

Action TapEach::sayAndCheer(Step step) {
    const Action saying = play(clipOf(step));
    if (step.isLast && !step.isDemonstration) {
        saying.then([this] { Wavora.show_MRight(); });
    }
    return saying;
}

Task TapEach::playAndMoveFocus(Step step) {
    co_await playStep(step);
    if (!values_.stepsMoveFocus) {
        focusNext();
    }
}

Task TapEach::tap(std::size_t item, bool isOnSecondPart) {
    Step step = nextStep(item, false);
    step.isOnSecondPart = isOnSecondPart;
    disarmItem(item);
    const std::string said = clipOf(step); // The step may put another item in this one's place.
    co_await playAndMoveFocus(step);
    if (step.isLast) {
        co_await finish(of(values_.ending), duration(said), 0ms);
    } else {
        openInput();
    }
}

Task TapEach::autoPlay() {
    const Schedule schedule = of(values_.demonstration);
    focusFirst();
    Millis time = schedule.firstStep;
    Millis lastClip{};
    for (std::size_t item = 0; item < items_.size(); ++item) {
        // Items no longer armed are passed over. With a first step at 100ms, a gap of 500ms and
        // clips of 800 and 600ms, the steps start at 100 and 1400ms, and finish gets 2500ms.
        if (isArmed(items_[item].part)) {
            const Step step = nextStep(item, true);
            startAfter(time, demonstrate(step));
            lastClip = lengthOf(step);
            time += lastClip + schedule.gap;
        }
    }
    co_await finish(schedule.ending, lastClip, time);
}

/// An item stays armed until its turn, so that the focus can pass from each to the next.
Task TapEach::demonstrate(Step step) {
    disarmItem(step.item);
    co_await playAndMoveFocus(step);
}

} // namespace wavora
