#pragma once

#include "engine/action.hpp"
#include "engine/time.hpp"

#include <cstdint>
#include <limits>
#include <map>

namespace wavora {

inline constexpr Millis forever{std::numeric_limits<double>::infinity()};

/// The game's time, which passes only when it is told to.
///
/// Timers, animation ends and clip ends fire in the order of their exact due times, ties in starting
/// order. While one fires, `now()` is its due time and every animation stands where it is at that
/// time, so a run is the same whatever the size of the steps in which time is let pass.
class Clock {
public:
    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock() { cancelAll(); }

    Millis now() const { return now_; }

    /// Finishes after `delay`. A delay of 0 or less is due now, behind what is due already.
    Action after(Millis delay, Callback onComplete = {});
    /// Calls `onTick` after every `period` until it is cancelled, which `onTick` itself may do.
    Action every(Millis period, Callback onTick);
    /// Like `after`, and calls `update` with the time elapsed whenever time has moved, last with `duration`.
    /// `update` only sets values: it starts and cancels nothing.
    Action during(Millis duration, std::function<void(Millis elapsed)> update);

    void advance(Millis time);
    /// Fires the next thing due by `limit`; when there is none, moves on to `limit` and returns false.
    bool fireNext(Millis limit);

    void cancelAll();
    std::size_t pendingCount() const { return queue_.size(); }
    /// How many of those were started by `during`.
    std::size_t animationCount() const;

private:
    class Timer;
    using Key = std::pair<Millis, std::uint64_t>;

    std::shared_ptr<Timer> schedule(Millis delay);
    void moveTo(Millis time);

    Millis now_{};
    std::uint64_t nextTicket_ = 0;
    std::map<Key, std::shared_ptr<Timer>> queue_;
    std::vector<std::shared_ptr<Timer>> updating_;
};

} // namespace wavora
