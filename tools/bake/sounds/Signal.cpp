/*
 * Measures and reshapes signals in memory: loudness and peak, mixing, trimming, fades, a small
 * room and a band-pass filter. Apart from the two measures, which leave their input alone, the
 * signal functions change the signal they are given. Loudness and rumble removal share one
 * high-pass filter, with a higher limit for measuring.
 */
#include "Signal.hpp"

#include <algorithm>
#include <array>

namespace bake::sounds {
namespace {

constexpr double kDeepBass = 120;
constexpr double kRumble = 25;
constexpr double kInaudible = -48;
// The tangent in BandPass::tune shoots up near half the sample rate, so centres stop short of it.
constexpr double kHighestCentre = 0.4 * kRate;

/// Echo times in frames that share no factor, so that the room has no pitch of its own.
constexpr std::array<std::size_t, 6> kRoomEchoes = {1021, 1277, 1493, 1747, 2003, 2341};
constexpr double kRoomTime = 0.8;
constexpr double kRoomDullness = 0.6;
constexpr double kRoomShare = 0.05;

// Follows the slow part of the signal and subtracts it, leaving the rest.
void highPass(Signal& signal, double hertz) {
    const double follow = 1 - std::exp(-kTurn * hertz / kRate);
    double low = 0;
    for (float& sample : signal) {
        low += follow * (sample - low);
        sample -= static_cast<float>(low);
    }
}

} // namespace

// Eases in and out, flat at both ends: 0.25 gives about 0.16, and 0.5 gives 0.5.
double ramp(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

double peak(std::span<const float> signal) {
    float highest = 0;
    for (const float sample : signal) highest = std::max(highest, std::abs(sample));
    return highest;
}

// The root mean square of the loudest window, so silence around a sound does not count against it.
// The sum is divided by the full window even for a shorter signal, which therefore measures
// quieter.
double loudness(std::span<const float> signal, double seconds) {
    Signal heard(signal.begin(), signal.end());
    highPass(heard, kDeepBass);
    const std::size_t window = framesIn(seconds);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void scale(Signal& signal, double factor) {
    for (float& sample : signal) sample *= static_cast<float>(factor);
}

void mixInto(Signal& mix, const Signal& signal, std::size_t at, double gain) {
    mix.resize(std::max(mix.size(), at + signal.size()));
    for (std::size_t i = 0; i < signal.size(); ++i) mix[at + i] += signal[i] * static_cast<float>(gain);
}

void trimTail(Signal& signal) {
    // For pure silence this is 0, and the whole signal is trimmed away.
    const double faint = peak(signal) * fromDecibels(kInaudible);
    while (!signal.empty() && std::abs(signal.back()) <= faint) signal.pop_back();
}

void softenEdges(Signal& signal, double attack, double release) {
    for (std::size_t i = 0; i < signal.size(); ++i) {
        signal[i] *= static_cast<float>(ramp(secondsIn(i) / attack) * ramp(secondsIn(signal.size() - 1 - i) / release));
    }
}

void removeRumble(Signal& signal) {
    highPass(signal, kRumble);
}

void addRoom(Signal& signal) {
    // Lengthened first, to give the echoes somewhere to ring out.
    signal.resize(signal.size() + framesIn(kRoomTime));
    const Signal dry = signal;
    for (const std::size_t delay : kRoomEchoes) {
        // Chosen so that an echo falls by 60 dB over the room time. One that takes a tenth of it
        // loses 6 dB each time round.
        const double feedback = fromDecibels(-60 * secondsIn(delay) / kRoomTime);
        Signal echo(dry.size());
        double dulled = 0;
        for (std::size_t i = delay; i < echo.size(); ++i) {
            // Takes 40% of the new value and 60% of the last, so each trip round dulls the echo
            // further.
            dulled = std::lerp(dry[i - delay] + feedback * echo[i - delay], dulled, kRoomDullness);
            echo[i] = static_cast<float>(dulled);
        }
        mixInto(signal, echo, 0, kRoomShare);
    }
}

// Leaves the filter's state alone, so it can be retuned in the middle of a signal. The quality
// must not be 0.
void BandPass::tune(double hertz, double quality) {
    _slope = std::tan(std::numbers::pi * std::min(hertz, kHighestCentre) / kRate);
    _damping = 1 / quality;
    _norm = 1 / (1 + _slope * (_slope + _damping));
}

// Each result depends on the samples before it, so a signal must be fed in order. The damping
// brings the gain at the centre to 1.
double BandPass::operator()(double sample) {
    const double band = (_band + _slope * (sample - _low)) * _norm;
    _band = 2 * band - _band;
    _low += 2 * _slope * band;
    return band * _damping;
}

} // namespace bake::sounds
