#pragma once

#include "engine/time.hpp"

#include <algorithm>
#include <utility>

namespace wavora {

/// Keeps sixty frames a second, whether or not the display does, and says how much game time each
/// is worth. Times are read off any steady clock.
class FramePacer {
public:
    static constexpr Millis period = 1000ms / 60.0;
    /// Time lost beyond this is not made up for: the child would miss what happened in it.
    static constexpr Millis longestStep = 100ms;

    explicit FramePacer(Millis now) : lastFrame_(now), nextFrame_(now) {}

    /// The game time that passes in the frame which begins now.
    Millis beginFrame(Millis now) {
        const bool isLate = now - nextFrame_ > period;
        nextFrame_ = (isLate ? now : nextFrame_) + period;
        return std::min(now - std::exchange(lastFrame_, now), longestStep);
    }

    Millis nextFrame() const { return nextFrame_; }

private:
    Millis lastFrame_;
    Millis nextFrame_;
};

} // namespace wavora
