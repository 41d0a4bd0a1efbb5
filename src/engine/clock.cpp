/*
 * Runs timers from a map ordered by due time and then by ticket. `advance` has `fireNext` take the
 * earliest entry, move the time to its due time and fire it, until nothing more is due by the
 * limit. Timers made by `during` also stand in `updating_`, through which `moveTo` updates them
 * whenever the time moves on.
 */
#include "engine/clock.hpp"

#include <algorithm>
#include <optional>

namespace wavora {

/// An entry of the clock's queue. While it is paused it is due `forever`.
class Clock::Timer final : public Process {
public:
    Timer(Clock& clock, Millis duration) : clock_(clock), duration_(duration), start_(clock.now_) {}

    void enqueue(Millis due) {
        // Taken before the erase, since the queue may hold the last reference to this timer.
        auto self = std::static_pointer_cast<Timer>(shared_from_this());
        clock_.queue_.erase(key_);
        key_ = {due, ++clock_.nextTicket_};
        clock_.queue_.emplace(key_, std::move(self));
    }

    void fire() {
        if (onTick) {
            start_ = clock_.now_;
            // Queued again before the call, so that `onTick` can cancel it. Counting from the due
            // time avoids drift: a period of 100 ms fires at 100 and 200 within one `advance` of
            // 250 from 0.
            enqueue(start_ + duration_);
            Callback{onTick}(); // A copy, since cancelling drops the original.
            return;
        }
        if (update) {
            update(duration_);
        }
        finish();
    }

    void catchUp() const {
        if (!pausedAfter_) {
            update(std::min(clock_.now_ - start_, duration_));
        }
    }

    void pause() override {
        if (!pausedAfter_) {
            pausedAfter_ = clock_.now_ - start_;
            enqueue(forever);
        }
    }

    void resume() override {
        if (pausedAfter_) {
            // Started at 0 for 100 ms, paused at 40 and resumed at 90, it counts as started at 50
            // and is due at 150.
            start_ = clock_.now_ - *pausedAfter_;
            pausedAfter_.reset();
            enqueue(std::max(clock_.now_, start_ + duration_));
        }
    }

    Callback onTick;
    std::function<void(Millis)> update;

private:
    void release() override {
        clock_.queue_.erase(key_);
        onTick = nullptr;
        update = nullptr;
    }

    Clock& clock_;
    Millis duration_;
    Millis start_;
    std::optional<Millis> pausedAfter_;
    Key key_;
};

std::shared_ptr<Clock::Timer> Clock::schedule(Millis delay) {
    delay = std::max(delay, Millis{});
    auto timer = std::make_shared<Timer>(*this, delay);
    timer->enqueue(now_ + delay);
    return timer;
}

Action Clock::after(Millis delay, Callback onComplete) {
    return Action(schedule(delay)).then(std::move(onComplete));
}

Action Clock::every(Millis period, Callback onTick) {
    // A period of 0 would be due again at the same instant for ever, and `advance` would not
    // return.
    const auto timer = schedule(std::max<Millis>(period, 1ms));
    timer->onTick = std::move(onTick);
    return Action(timer);
}

Action Clock::during(Millis duration, std::function<void(Millis)> update) {
    const auto timer = schedule(duration);
    timer->update = std::move(update);
    updating_.push_back(timer);
    return Action(timer);
}

void Clock::advance(Millis time) {
    const Millis limit = now_ + time;
    while (fireNext(limit)) {
    }
}

bool Clock::fireNext(Millis limit) {
    if (queue_.empty() || queue_.begin()->first.first > limit) {
        moveTo(limit);
        return false;
    }
    // Copies, because firing changes the queue and may drop the last other reference to the timer.
    const auto [key, timer] = *queue_.begin();
    moveTo(key.first);
    timer->fire();
    return true;
}

void Clock::moveTo(Millis time) {
    if (time <= now_) {
        return;
    }
    now_ = time;
    std::erase_if(updating_, [](const auto& timer) { return !timer->isRunning(); });
    for (const auto& timer : updating_) {
        timer->catchUp();
    }
}

std::size_t Clock::animationCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(updating_, &Timer::isRunning));
}

void Clock::cancelAll() {
    while (!queue_.empty()) {
        // Cancelling takes the entry out through `release`. The loop starts from the front each
        // time because a follower may change the queue.
        queue_.begin()->second->cancel();
    }
    updating_.clear();
}

} // namespace wavora
