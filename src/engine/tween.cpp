/*
 * Builds the curved easings from ones that start slowly, by mirroring them and by joining two
 * halves at the middle.
 */
#include "engine/tween.hpp"

#include <cmath>

namespace wavora {

namespace {

double quad(double t) {
    return t * t;
}

double expo(double t) {
    // The formula gives about 0.001 at 0, so the start is pinned to 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double out(double (*in)(double), double t) {
    return 1 - in(1 - t);
}

double inOut(double (*in)(double), double t) {
    // With `quad`, 0.75 becomes 0.5 + 0.75 / 2 = 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(in, 2 * t - 1) / 2;
}

double outIn(double (*in)(double), double t) {
    return t < 0.5 ? out(in, 2 * t) / 2 : 0.5 + in(2 * t - 1) / 2;
}

} // namespace

double ease(Easing easing, double t) {
    switch (easing) {
    case Easing::linear: return t;
    case Easing::inQuad: return quad(t);
    case Easing::outQuad: return out(quad, t);
    case Easing::inOutQuad: return inOut(quad, t);
    case Easing::outInQuad: return outIn(quad, t);
    case Easing::outExpo: return out(expo, t);
    case Easing::inOutExpo: return inOut(expo, t);
    }
    return t;
}

} // namespace wavora
