#pragma once

namespace engine {

/// Shapes a step's progress: it maps 0 to 0 and 1 to 1, and may overshoot in between.
struct Curve {
    double (*shape)(double progress, double parameter);
    double parameter = 0;

    double operator()(double progress) const { return shape(progress, parameter); }
};

namespace steps {

extern const Curve sineIn;
extern const Curve sineOut;
extern const Curve sineInOut;
extern const Curve backIn;
extern const Curve backOut;
extern const Curve backInOut;

Curve elasticIn(double period = 0.8);
Curve elasticOut(double period = 0.8);

/// Power curves with the exponents `rate` and 1 / `rate`; a rate of 1 is linear.
Curve in(double rate);
Curve out(double rate);

} // namespace steps
} // namespace engine
