/*
 * Turns the bytes of a RIFF file into interleaved 16-bit samples. The format chunk is looked up
 * and checked first, since its channel count is needed to divide the sound data into frames. Each
 * lookup walks the chunk list from the start, so extra chunks and their order do not matter.
 */
#include "engine/audio/Wave.hpp"

#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV numbers are copied as they lie");

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::uint16_t kPcm = 1;

// Mirrors the first 16 bytes of the "fmt " body, field for field and without padding, because
// `parse` copies them straight in. The order and widths must stay.
struct Format {
    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::int32_t rate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 0;
};

/// The body of the named chunk; empty when it is absent or cut short.
std::string_view findChunk(std::string_view bytes, std::string_view name) {
    for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= bytes.size();) {
        std::uint32_t size = 0;
        std::memcpy(&size, bytes.data() + at + name.size(), sizeof size);
        const std::string_view body = bytes.substr(at + kChunkHeaderSize, size);
        // `substr` clips at the end of the bytes, so a shorter body means that the chunk was cut
        // off.
        if (body.size() < size) break;
        if (bytes.substr(at, name.size()) == name) return body;
        // Chunks start at even offsets: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

} // namespace

std::optional<Wave> Wave::parse(std::string_view bytes) {
    const std::string_view header = findChunk(bytes, "fmt ");
    if (!bytes.starts_with("RIFF") || header.size() < sizeof(Format)) return std::nullopt;
    Format format;
    std::memcpy(&format, header.data(), sizeof format);
    if (format.encoding != kPcm || format.bitsPerSample != 16 || format.rate <= 0) return std::nullopt;
    if (format.channels != 1 && format.channels != 2) return std::nullopt;

    const std::string_view data = findChunk(bytes, "data");
    // The divisions round down and so drop an incomplete last frame: 10 bytes of stereo are 5
    // samples, hence 2 frames, and 4 samples are copied.
    Wave wave{format.channels, format.rate, data.size() / sizeof(std::int16_t) / format.channels, {}};
    if (wave.frames == 0) return std::nullopt;
    wave.samples.resize(wave.frames * format.channels);
    std::memcpy(wave.samples.data(), data.data(), wave.samples.size() * sizeof(std::int16_t));
    return wave;
}

} // namespace engine
