#pragma once

#include "engine/time.hpp"

#include <optional>
#include <type_traits>

namespace wavora {

enum class Easing { linear, inQuad, outQuad, inOutQuad, outInQuad, outExpo, inOutExpo };

/// How far along an animation is when the fraction `t` of its time has passed.
double ease(Easing easing, double t);

/// Where an animation takes an object. Values that aren't named are left alone.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale; ///< Both axes.
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> maskX;
    Millis time = 500ms;
    Easing easing = Easing::linear;
};
static_assert(std::is_trivially_destructible_v<Tween>, "see Task");

} // namespace wavora
