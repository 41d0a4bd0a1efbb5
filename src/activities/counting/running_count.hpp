#pragma once

#include "activities/counting/numbers.hpp"
#include "activities/tap_each.hpp"

namespace wavora {

/// A board of like things that have no names of their own: whichever is tapped, what is said is how
/// many have been tapped so far. A demonstration carries on from the child's count.
class RunningCount : public TapEach {
public:
    /// How a demonstration spaces its steps.
    enum class Pace { byEachNumber, byFirstNumber };

    RunningCount(Game& owner, const ActivityValues& activity, const TapEachValues& values, Pace pace)
        : TapEach(owner, activity, values), pace_(pace) {}

protected:
    std::string clipOf(const Step& step) const final { return numberClip(step.count); }

    Millis lengthOf(const Step& step) final {
        if (!stepLength_ || pace_ == Pace::byEachNumber) {
            stepLength_ = duration(clipOf(step));
        }
        return *stepLength_;
    }

    bool wasDemonstrated() const { return stepLength_.has_value(); }

private:
    const Pace pace_;
    std::optional<Millis> stepLength_; ///< Set by a demonstration.
};

} // namespace wavora
