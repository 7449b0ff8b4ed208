#include "Baker.hpp"

#include "Cookbook.hpp"
#include "Synthesis.hpp"

#include <sndfile.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace bake::sounds {
namespace {

namespace fs = std::filesystem;

constexpr double kAttack = 0.003;
constexpr double kRelease = 0.02;
constexpr double kZeroSearch = 0.01;
/// Layers are compared over a short time, or a click would have to be fierce to match a hum.
constexpr double kLayerWindow = 0.06;

/// What rings on past the end is heard at the start, just as it would be on the second time round.
void closeLoop(Signal& signal, std::size_t frames) {
    for (std::size_t i = frames; i < signal.size(); ++i) signal[i % frames] += signal[i];
    signal.resize(frames);
    // Starting where the wave passes zero spares the first time round a click.
    const auto nearStart = std::span(signal).first(framesIn(kZeroSearch));
    const auto quietest = std::ranges::min_element(nearStart, {}, [](float sample) { return std::abs(sample); });
    std::rotate(signal.begin(), signal.begin() + (quietest - nearStart.begin()), signal.end());
}

std::string readText(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

void writeWave(const fs::path& file, const Signal& signal) {
    SF_INFO format{.samplerate = kRate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> wave(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    if (!wave || sf_write_float(wave.get(), signal.data(), std::ssize(signal)) != std::ssize(signal)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(wave.get()));
    }
}

std::set<fs::path> filesIn(const fs::path& folder) {
    return {fs::directory_iterator(folder), fs::directory_iterator()};
}

} // namespace

Signal Baker::bake(const Recipe& recipe) {
    Signal signal = mix(recipe);
    removeRumble(signal);
    if (recipe.loop) {
        closeLoop(signal, framesIn(*recipe.loop));
    } else {
        trimTail(signal);
        softenEdges(signal, kAttack, kRelease);
    }
    scale(signal, std::min(fromDecibels(kCommonLoudness + recipe.level) / loudness(signal),
                           fromDecibels(kPeakCeiling) / peak(signal)));
    return signal;
}

Signal Baker::mix(const Recipe& recipe) try {
    std::seed_seq seed(recipe.id.begin(), recipe.id.end());
    std::mt19937 random(seed);
    Signal mix;
    for (const Layer& layer : recipe.layers) {
        const Signal signal =
            layer.source == Source::Notes ? _band.play(layer) : synthesise(layer, recipe.loop.value_or(0), random);
        const double heard = loudness(signal, kLayerWindow);
        if (!(heard > 0)) throw std::runtime_error("a layer is silent");
        // All layers start out equally loud, so that a recipe's gains say how they are heard against each other.
        mixInto(mix, signal, framesIn(layer.at), fromDecibels(layer.gain) / heard);
    }
    return mix;
} catch (const std::runtime_error& error) {
    throw std::runtime_error(recipe.origin + ": " + error.what());
}

int Baker::bakeFolder(const fs::path& recipes, const fs::path& output, const fs::path& memory) {
    Cookbook cookbook;
    for (const fs::path& file : filesIn(recipes)) {
        if (file.extension() == ".sounds") cookbook.read(file.string(), readText(file));
    }
    fs::create_directories(output);
    fs::create_directories(memory);

    std::set<fs::path> stale = filesIn(output);
    int baked = 0;
    for (const Recipe& recipe : cookbook.recipes()) {
        const fs::path wave = output / (recipe.id + ".wav");
        const fs::path madeFrom = memory / recipe.id;
        if (stale.erase(wave) && readText(madeFrom) == recipe.text) continue;
        fs::remove(madeFrom);
        writeWave(wave, bake(recipe));
        std::ofstream(madeFrom) << recipe.text;
        ++baked;
    }
    for (const fs::path& file : stale) {
        if (file.extension() == ".wav") fs::remove(file);
    }
    return baked;
}

} // namespace bake::sounds
