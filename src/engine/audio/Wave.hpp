#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The contents of a 16-bit PCM WAV file, mono or stereo.
struct Wave {
    int channels = 1;
    int rate = 0;
    std::size_t frames = 0;
    /// Interleaved.
    std::vector<std::int16_t> samples;

    /// Nothing when the bytes are not such a file, or hold no sound.
    static std::optional<Wave> parse(std::string_view bytes);

    double duration() const { return static_cast<double>(frames) / rate; }
};

} // namespace engine
