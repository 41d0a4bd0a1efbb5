#pragma once

#include <chrono>

namespace wavora {

/// Game time and durations. Fractions of a millisecond occur, and count.
using Millis = std::chrono::duration<double, std::milli>;

using std::chrono_literals::operator""ms;
using std::chrono_literals::operator""s;

} // namespace wavora
