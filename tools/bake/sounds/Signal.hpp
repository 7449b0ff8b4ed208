#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace bake::sounds {

/// Mono samples at `kRate`, with full scale at 1.
using Signal = std::vector<float>;

constexpr int kRate = 44100;
constexpr double kTurn = 2 * std::numbers::pi;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}
inline double secondsIn(std::size_t frames) {
    return static_cast<double>(frames) / kRate;
}
inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// A smooth rise from 0 at `progress` 0 to 1 at 1 and beyond.
double ramp(double progress);

double peak(std::span<const float> signal);
/// The RMS of the loudest stretch of `seconds`, discounting the deep bass that small speakers and ears both miss.
double loudness(std::span<const float> signal, double seconds = 0.2);

void scale(Signal& signal, double factor);
/// Adds `signal` from frame `at` on, lengthening `mix` as needed.
void mixInto(Signal& mix, const Signal& signal, std::size_t at, double gain);
/// Cuts off the end that is too faint to hear.
void trimTail(Signal& signal);
void softenEdges(Signal& signal, double attack, double release);
/// Takes out offset and rumble.
void removeRumble(Signal& signal);
/// Adds the echoes of a small, soft room, and the time that they need.
void addRoom(Signal& signal);

/// A state-variable band-pass filter, which stays stable while its centre moves.
class BandPass {
public:
    void tune(double hertz, double quality);
    double operator()(double sample);

private:
    double _slope = 0;
    double _damping = 1;
    double _norm = 1;
    double _band = 0;
    double _low = 0;
};

} // namespace bake::sounds
