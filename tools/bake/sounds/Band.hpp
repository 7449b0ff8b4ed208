#pragma once

#include "Recipe.hpp"
#include "Signal.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

namespace bake::sounds {

/// Plays notes on the sampled instruments of a sound font. Decoding an instrument is slow, so the font is opened
/// only when a note is asked for, each instrument is decoded once, and each note is played once and kept.
class Band {
public:
    explicit Band(std::filesystem::path soundFont);
    ~Band();

    Signal play(const Layer& layer);

private:
    class Sampler;

    std::filesystem::path _soundFont;
    std::unique_ptr<Sampler> _sampler;
    /// By program, key and the frames for which the key is down.
    std::map<std::tuple<int, int, std::size_t>, Signal> _notes;
};

} // namespace bake::sounds
