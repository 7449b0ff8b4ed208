/*
 * Turns one layer of a recipe into samples. `synthesise` makes a silent buffer of the final
 * length, lets the generator for the layer's source fill it, and then multiplies in the envelope
 * and the flutter; a knock skips that last step, since it fades by itself. Pitches come from
 * `frequency`, which reads the glide at the progress through the buffer. Noise and bubbles draw on
 * the one random generator passed in, so the order in which layers are made changes how they
 * sound.
 */
#include "Synthesis.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace bake::sounds {
namespace {

// In seconds: a looped layer is made this much longer than its loop, and fades in and out over the
// same time.
constexpr double kLoopOverlap = 0.15;
constexpr double kHitAttack = 0.004;
constexpr double kHitDecay = 4;
constexpr double kVibratoDepth = 0.04;
constexpr double kHighestHarmonic = 7000;
constexpr int kMostHarmonics = 24;
/// Pitches and filters follow their glides once in so many frames.
constexpr std::size_t kControlFrames = 16;

/// The ways in which a struck piece of wood or plastic rings: the higher, the fainter and the shorter.
struct Mode {
    double ratio, strength, decay;
};
// Decay counts over the whole layer, not in seconds: the first mode ends at exp(-5), under 1% of
// its start, however long the knock is.
constexpr std::array<Mode, 4> kKnockModes = {{{1, 1, 5}, {1.59, 0.5, 8}, {2.71, 0.35, 13}, {4.43, 0.2, 22}}};

constexpr double kBubbleCycles = 9;
constexpr double kBubbleRise = 0.14;
constexpr double kBubbleLives = 5;

/// The two resonances of a small child's a, e, i, o and u.
constexpr std::string_view kVowels = "aeiou";
constexpr std::array<std::array<double, 2>, 5> kFormants = {
    {{1000, 1500}, {620, 2400}, {400, 3000}, {600, 1050}, {430, 950}}};
constexpr double kFormantQuality = 5;
constexpr double kVoiceBrightness = 0.8;
constexpr double kVoiceChest = 0.15;

/// From 0 up to 1. The standard distributions differ between libraries; the generator does not.
double uniform(std::mt19937& random) {
    // Dividing by one more than the maximum keeps the result below 1.
    return static_cast<double>(random()) / (static_cast<double>(std::mt19937::max()) + 1);
}

/// Glides are even in pitch, not in hertz.
double along(const std::vector<double>& points, double progress) {
    // Points 300, 600 and 450 at progress 0.75 give place 1.5: halfway from 600 to 450 by ratio,
    // about 520. There must be at least one point, and all must be above 0. At progress 1 the next
    // point is held at the last.
    const double place = progress * static_cast<double>(points.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const double next = points[std::min(before + 1, points.size() - 1)];
    return points[before] * std::pow(next / points[before], place - static_cast<double>(before));
}

double progressAt(std::size_t frame, const Signal& signal) {
    return static_cast<double>(frame) / static_cast<double>(signal.size());
}

double frequency(const Layer& layer, double progress) {
    // `pitch` is in semitones, so 12 doubles the frequency.
    return along(layer.glide, progress) * std::exp2(layer.pitch / 12);
}

void tone(Signal& out, const Layer& layer, double bright) {
    double phase = 0;
    double hertz = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % kControlFrames == 0) {
            hertz = frequency(layer, progressAt(i, out)) *
                    (1 + kVibratoDepth * std::sin(kTurn * layer.vibrato * secondsIn(i)));
        }
        // Each harmonic follows from the two beneath it.
        const double twiceCosine = 2 * std::cos(phase);
        // sin(n·x) = 2·cos(x)·sin((n-1)·x) - sin((n-2)·x), begun from sin(0) = 0 and sin(x). One
        // sine and one cosine thus serve all the harmonics of a sample.
        double beneath = 0;
        double harmonic = std::sin(phase);
        double sum = harmonic;
        double strength = bright;
        // At 1000 Hz the sixth harmonic is the last, as the seventh would reach the limit. With
        // `bright` 0 only the fundamental sounds.
        for (int n = 2; n <= kMostHarmonics && strength > 0.002 && n * hertz < kHighestHarmonic; ++n) {
            beneath = std::exchange(harmonic, twiceCosine * harmonic - beneath);
            sum += strength * harmonic;
            strength *= bright;
        }
        out[i] = static_cast<float>(sum);
        // Adding up the phase keeps the wave unbroken when `hertz` changes; working it out from
        // the time would make it jump.
        phase += kTurn * hertz / kRate;
    }
}

void noise(Signal& out, const Layer& layer, std::mt19937& random) {
    // The width is in octaves and must be above 0: one octave gives a quality of about 1.41.
    const double quality = std::exp2(layer.width / 2) / (std::exp2(layer.width) - 1);
    // Two filters in a row keep hiss out of the low sounds.
    BandPass first, second;
    double evenness = 1;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % kControlFrames == 0) {
            const double hertz = frequency(layer, progressAt(i, out));
            first.tune(hertz, quality);
            second.tune(hertz, quality);
            // At a fixed quality the band widens with its centre and lets more noise through. A
            // centre that climbs from 400 to 1600 Hz lets through four times the power, so the
            // amplitude is halved.
            evenness = std::sqrt(layer.glide.front() / hertz);
        }
        out[i] = static_cast<float>(second(first((2 * uniform(random) - 1) * evenness)));
    }
}

void knock(Signal& out, const Layer& layer) {
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double progress = progressAt(i, out);
        for (const Mode& mode : kKnockModes) {
            // Modes add to what is there, so `out` has to arrive silent.
            out[i] +=
                static_cast<float>(mode.strength * std::exp(-mode.decay * progress) * std::sin(mode.ratio * phase));
        }
        // The phase is left to grow: the ratios are not whole numbers, so wrapping it at a full
        // turn would make the higher modes jump.
        phase += kTurn * frequency(layer, progress) / kRate;
    }
    softenEdges(out, 0.001, layer.length / 4);
}

void bubbles(Signal& out, const Layer& layer, std::mt19937& random) {
    const std::size_t frames = out.size();
    // Gaps run from 0.2 to 1.8 times 1 / rate, which averages to `rate` bubbles a second. At 10
    // that is 0.02 to 0.18 seconds.
    for (double time = 0; framesIn(time) < frames; time += (0.2 + 1.6 * uniform(random)) / layer.rate) {
        // A bubble rings for a number of cycles that hardly depends on its size, and rises in pitch as it surfaces.
        const double hertz = frequency(layer, uniform(random));
        const double life = kBubbleCycles / hertz;
        Signal bubble(framesIn(life * kBubbleLives));
        for (std::size_t i = 0; i < bubble.size(); ++i) {
            const double age = secondsIn(i) / life;
            // Age counts in lives. The pitch is the slope of the phase, so it climbs by 1 + 0.28 ·
            // age, to 2.4 times the start at the end of the fifth life.
            bubble[i] = static_cast<float>(ramp(8 * age) * std::exp(-age) *
                                           std::sin(kTurn * kBubbleCycles * age * (1 + kBubbleRise * age)));
        }
        mixInto(out, bubble, framesIn(time), 0.3 + 0.7 * uniform(random));
    }
    // The last bubbles may have run past the end and lengthened the buffer.
    out.resize(frames);
}

void voice(Signal& out, const Layer& layer) {
    // The tone is the raw buzz, rich in harmonics, from which the two filters below pick the
    // vowel.
    tone(out, layer, kVoiceBrightness);
    std::array<std::vector<double>, 2> paths;
    for (const char vowel : layer.vowels) {
        // Each vowel adds one point to both paths, so `along` glides from vowel to vowel. There
        // must be at least one, and only letters of `kVowels` have an entry.
        for (std::size_t k = 0; k < paths.size(); ++k) paths[k].push_back(kFormants[kVowels.find(vowel)][k]);
    }
    BandPass lower, upper;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % kControlFrames == 0) {
            lower.tune(along(paths[0], progressAt(i, out)), kFormantQuality);
            upper.tune(along(paths[1], progressAt(i, out)), kFormantQuality);
        }
        out[i] = static_cast<float>(kVoiceChest * out[i] + lower(out[i]) + upper(out[i]));
    }
}

double envelope(const Layer& layer, double time, double length) {
    if (layer.length == 0) {
        // The two ends of a tone add up in amplitude, those of a noise only in power.
        const double share = ramp(time / kLoopOverlap) * ramp((length - time) / kLoopOverlap);
        return layer.source == Source::Tone ? share : std::sqrt(share);
    }
    const double progress = time / length;
    switch (layer.shape) {
    // The decay alone would still stand at about 2% at the end, so the last quarter is also drawn
    // down to 0.
    case Shape::Hit: return ramp(time / kHitAttack) * std::exp(-kHitDecay * progress) * ramp(4 * (1 - progress));
    case Shape::Swell: return ramp(progress / 0.4) * ramp((1 - progress) / 0.6);
    case Shape::Hold: break;
    }
    // Neither edge may take more than half the length, so they never overlap: an attack of 0.2 in
    // a sound of 0.1 seconds becomes 0.05.
    return ramp(time / std::min(layer.attack, length / 2)) *
           ramp((length - time) / std::min(layer.release, length / 2));
}

} // namespace

Signal synthesise(const Layer& layer, double loop, std::mt19937& random) {
    const double length = layer.length > 0 ? layer.length : loop + kLoopOverlap;
    Signal out(framesIn(length));
    switch (layer.source) {
    case Source::Tone: tone(out, layer, layer.bright); break;
    case Source::Noise: noise(out, layer, random); break;
    case Source::Bubbles: bubbles(out, layer, random); break;
    case Source::Voice: voice(out, layer); break;
    case Source::Knock: knock(out, layer); return out;
    case Source::Notes: return {};
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double time = secondsIn(i);
        // The gain swings between 1 - depth and 1, and begins at its lowest: a depth of 0.6 starts
        // at 0.4.
        const double flutter = layer.flutter > 0 ? layer.depth * (1 + std::cos(kTurn * layer.flutter * time)) / 2 : 0;
        out[i] *= static_cast<float>(envelope(layer, time, length) * (1 - flutter));
    }
    return out;
}

} // namespace bake::sounds
