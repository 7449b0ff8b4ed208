/*
 * Holds the formulas behind the curves. Each is written as an ease-in, and mirrored and bothEnds
 * derive the other forms from it; the power curves do without them.
 */
#include "engine/action/Curve.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::steps {
namespace {

using std::numbers::pi;
using Shape = double (*)(double, double);

constexpr double kOvershoot = 1.70158;
constexpr double kTwoWayOvershoot = kOvershoot * 1.525;

double sine(double t, double) {
    return 1 - std::cos(t * pi / 2);
}

// With an overshoot of 1.70158 it dips to about -0.1 near t = 0.42 before it rises to 1.
double back(double t, double overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

double elastic(double t, double period) {
    // For some periods the formula alone would leave about a thousandth at 0.
    if (t <= 0) return 0;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * pi / period);
}

double power(double t, double exponent) {
    return std::pow(std::max(t, 0.0), exponent);
}

template <Shape easeIn>
double mirrored(double t, double parameter) {
    return 1 - easeIn(1 - t, parameter);
}

template <Shape easeIn>
double bothEnds(double t, double parameter) {
    // At 0.25 this gives easeIn(0.5) / 2, and at 0.75 one minus the same.
    return t < 0.5 ? easeIn(2 * t, parameter) / 2 : 1 - easeIn(2 - 2 * t, parameter) / 2;
}

} // namespace

const Curve sineIn{sine};
const Curve sineOut{mirrored<sine>};
const Curve sineInOut{bothEnds<sine>};
const Curve backIn{back, kOvershoot};
const Curve backOut{mirrored<back>, kOvershoot};
const Curve backInOut{bothEnds<back>, kTwoWayOvershoot};

Curve elasticIn(double period) {
    return {elastic, period};
}

Curve elasticOut(double period) {
    return {mirrored<elastic>, period};
}

Curve in(double rate) {
    return {power, rate};
}

Curve out(double rate) {
    // This is the inverse of `in` and not its mirror: at rate 2 it turns 0.25 into 0.5, where the
    // mirror would give 0.4375.
    return {power, 1 / rate};
}

} // namespace engine::steps
