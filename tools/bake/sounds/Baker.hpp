#pragma once

#include "Band.hpp"

namespace bake::sounds {

/// Every sound is brought to this `loudness` plus its recipe's level, unless its peak would pass the ceiling.
constexpr double kCommonLoudness = -20;
constexpr double kPeakCeiling = -3.5;

/// Turns recipes into finished sounds.
class Baker {
public:
    explicit Baker(std::filesystem::path soundFont) : _band(std::move(soundFont)) {}

    /// The same recipe always gives the same sound.
    Signal bake(const Recipe& recipe);

    /// Makes `output` hold one WAV file for each sound of the ".sounds" files in `recipes`, and no others. `memory`
    /// is a folder for remembering what each was made from. Returns how many had to be baked.
    int bakeFolder(const std::filesystem::path& recipes, const std::filesystem::path& output,
                   const std::filesystem::path& memory);

private:
    Signal mix(const Recipe& recipe);

    Band _band;
};

} // namespace bake::sounds
