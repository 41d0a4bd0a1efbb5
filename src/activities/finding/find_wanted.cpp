/*
 * Runs the round in which a thought asks for one item at a time. showObj starts the first draw,
 * which picks from source_, sets wanted_ and arms that item's thought. A tap on an item waits for
 * drawing_ before it is judged; a right one is retired from source_ and starts the next draw.
 * autoPlay takes over from wanted_, then works through what is left in source_ by the clock.
 */
#include "activities/finding/find_wanted.hpp"

namespace wavora {

namespace {

// 100ms longer than itemEntranceTime, so items that enter in that time are in place before the
// thought comes.
constexpr Millis firstDrawDelay = 900ms;
constexpr Millis exitDelay = 300ms; ///< From a right verdict.
constexpr Millis laterThoughtExitTime = 200ms;

} // namespace

void FindWanted::addItem(Parts parts, std::string clipName) {
    // source_, wanted_ and the tap handlers keep the item's address. A deque leaves its elements
    // in place as it grows at the end; a vector could move them.
    Item& item = items_.emplace_back(Item{std::move(parts)});
    item.id = static_cast<int>(items_.size());
    item.clip = std::move(clipName);
    // Read here, so the thought must arrive at its resting scale.
    item.thoughtScale = item.thought->xScale;

    for (const Ref<Node>& part : item.body) {
        part->alpha = 0;
    }
    item.thought->alpha = 0;
    source_.push_back(&item);
    const auto hasAsked = [this] { return hasAsked_; };
    arm(item.target, [this, &item] { return tapItem(item); }, AfterTap::stayArmed, hasAsked);
}

void FindWanted::showObj() {
    for (const Item& item : items_) {
        for (const Ref<Node>& part : item.body) {
            bringIn(part);
        }
    }
    drawing_ = start(drawFirst());
}

// Targets come first, then thoughts in the same order. With two items, 1 and 2 are the targets,
// and item 2's thought is 2 + 2 = 4, as refitFocus works out.
std::vector<Ref<Node>> FindWanted::focusParts() const {
    std::vector<Ref<Node>> parts;
    std::ranges::transform(items_, std::back_inserter(parts), &Item::target);
    std::ranges::transform(items_, std::back_inserter(parts), &Item::bgLetter);
    return parts;
}

// The wanted item.

Task FindWanted::drawFirst() {
    co_await wait(firstDrawDelay);
    draw(rules_.firstThought);
}

Task FindWanted::drawNext(const Item& found) {
    co_await wait(exitDelay);
    co_await leaveFound(found);
    focusNext();
    if (!source_.empty()) {
        draw(rules_.nextThought);
    }
}

void FindWanted::draw(const Arrival& arrival) {
    // Needs at least one item in source_. drawNext checks for that; drawFirst relies on buildBoard
    // having added some.
    const Item& item = *random.pick(source_);
    wanted_ = &item;
    arm(item.bgLetter, [this, &item] { return tapThought(item); }, AfterTap::stayArmed);
    arriving_ = start(showThought(item, arrival));
}

Task FindWanted::showThought(const Item& item, Arrival arrival) {
    item.bgLetter->isVisible = arrival.isSeen;
    hasAsked_ = hasAsked_ || arrival.isSeen;
    co_await func.AnimationShow(item.thought, {.name = arrival.name, .time = arrival.time});
    item.bgLetter->isVisible = true;
    hasAsked_ = true;
    refitFocus(item);
}

/// A thought that got the focus while it was popping in has a mark of the size it had then.
void FindWanted::refitFocus(const Item& item) {
    if (presetControls.focused() == item.bgLetter) {
        focusAt(static_cast<int>(items_.size()) + item.id);
    }
}

// The item leaves source_ but stays in items_, so the ids and focus places of the others do not
// shift.
void FindWanted::retire(const Item& item) {
    std::erase(source_, &item);
    disarm(item.target);
    disarm(item.bgLetter);
}

// Taps.

Task FindWanted::tapItem(const Item& item) {
    stress(item.face, rules_.swell);
    co_await clickAndPlay(item.clip);
    // Until the draw is over, wanted_ still points to the item found before, and a right answer to
    // the coming thought would be judged wrong.
    co_await drawing_;
    if (&item == wanted_) {
        co_await answerRight(item);
    } else {
        co_await answerWrong(item);
    }
}

Task FindWanted::answerRight(const Item& item) {
    // Has to come before drawNext starts, or the found item could be drawn again.
    retire(item);
    stopBob(item);
    Wavora.show_MRight();
    drawing_ = start(drawNext(item));
    if (source_.empty()) {
        co_await complete({.praise = rules_.praise, .boardExit = BoardExit::withPraise, .exit = Hide::rise});
    } else {
        // The next draw comes after 300ms of exitDelay and the item's exit, 600ms in all with an
        // exit of 300ms. With reopens at 0 or 500ms, input is open before that.
        co_await wait(rules_.reopens);
        Wavora.show_MPause();
        openInput();
    }
}

Task FindWanted::answerWrong(const Item& item) {
    const Action retry = start(wrongAnswer(rules_.retryPause));
    const Action cue = rules_.shrinksWithRetry ? wait(rules_.retryPause) : retry;
    co_await cue;
    shrinkBack(item);
}

Task FindWanted::tapThought(const Item& item) {
    // The cancelled entrance leaves the thought at whatever size it had reached and no longer gets
    // to its own refitFocus, so both are put right here.
    if (arriving_.isRunning()) {
        arriving_.cancel();
        item.thought->setScale(item.thoughtScale);
        refitFocus(item);
    }
    flash(rules_.flashesWholeThought ? item.thought : item.bgLetter);
    co_await clickAndPlay(item.clip);
    openInput();
}

// What an item's parts do.

void FindWanted::shrinkBack(const Item& item) {
    // Aims at the resting scale from any current size, so repeated taps do not add up.
    for (const auto& [image, scale] : item.face.layers) {
        animate(image, {.scale = scale, .time = rules_.shrinkTime});
    }
}

Action FindWanted::hideBody(const Item& item) {
    // Starts the exits together and returns the last. They take the same time, so it stands for
    // them all; an empty body gives an empty Action.
    Action leaving;
    for (const Ref<Node>& part : item.body) {
        leaving = func.AnimationHide(part, {.name = rules_.exit, .time = exitTime});
    }
    return leaving;
}

Action FindWanted::leaveFound(const Item& item) {
    hideBody(item);
    return func.AnimationHide(item.thought, {.name = rules_.exit, .time = exitTime});
}

// The demonstration.

Task FindWanted::autoPlay() {
    const FindingSchedule& schedule = rules_.demonstration;
    // Without this wait, wanted_ could be null or still the item found before.
    co_await drawing_;
    const Item& first = *wanted_;
    focusAt(first.id);
    co_await wait(schedule.leadIn);
    co_await demonstrate(first, true);
    retire(first);
    if (schedule.dropsFocusAfterFirst) {
        focusAt(0);
    }

    // Adds up the start times of the later steps. With a first gap of 500ms, a second clip of
    // 700ms and a gap of 800ms, the second step starts at 500ms and the sum ends at 2000ms.
    Millis time = schedule.firstGap.value_or(duration(first.clip));
    if (source_.empty()) {
        time += schedule.waitWhenAlone;
    } else {
        start(showThought(*source_.front(), schedule.secondThought)).then([this] {
            focusAt(source_.front()->id);
        });
    }
    // source_ must not change from here on, as the scheduled steps look their items up by
    // position. That is why demonstrateLater retires nothing.
    for (std::size_t position = 0; position < source_.size(); ++position) {
        startAfter(time, demonstrateLater(position));
        time += duration(source_[position]->clip) + schedule.gap;
    }
    co_await complete({.praise = 0ms, .boardExit = BoardExit::withPraise, .exit = schedule.boardExit}, 0ms,
                      time + schedule.waitAtEnd);
}

Task FindWanted::present(const Item& item, bool /*isFirst*/) {
    stopBob(item);
    stress(item.face, rules_.demonstration.swell);
    co_await clickAndPlay(item.clip);
}

/// Ends when the item's thought has gone.
Task FindWanted::demonstrate(const Item& item, bool isFirst) {
    co_await present(item, isFirst);
    hideBody(item);
    const Millis time = isFirst ? exitTime : laterThoughtExitTime;
    co_await func.AnimationHide(item.thought, {.name = rules_.demonstration.thoughtExit, .time = time});
}

// Brings in the next thought when its own has gone, but the next step starts by the clock. Gaps
// that are too short would let that step begin before its thought is in place.
Task FindWanted::demonstrateLater(std::size_t position) {
    co_await demonstrate(*source_[position], false);
    if (position + 1 < source_.size()) {
        const Item& next = *source_[position + 1];
        focusAt(next.id);
        co_await showThought(next, rules_.nextThought);
    } else {
        focusAt(0);
    }
}

} // namespace wavora
