#pragma once

#include <utility>

namespace wavora {

/// Sets things side by side, from left to right.
struct Cursor {
    double left = 0;
    double gap = 0;

    /// The centre of the next one.
    double next(double width) { return std::exchange(left, left + width + gap) + width / 2; }
};

} // namespace wavora
