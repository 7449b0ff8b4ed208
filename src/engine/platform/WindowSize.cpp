/*
 * Splits the text at its first x and takes it only when both halves are whole numbers within the
 * same limits; anything else ends in the one exception at the bottom.
 */
#include "engine/platform/WindowSize.hpp"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // An empty half and a number too large for int both end at `end` as well, but leave side at 0,
    // which the range refuses.
    if (std::from_chars(text.data(), end, side).ptr != end) return std::nullopt;
    return side >= kShortestSide && side <= kLongestSide ? std::optional(side) : std::nullopt;
}

} // namespace

Size parseWindowSize(std::string_view text) {
    if (const auto cross = text.find('x'); cross != text.npos) {
        const auto width = parseSide(text.substr(0, cross));
        const auto height = parseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument("--size: '" + std::string(text) + "' is not WxH with sides from " +
                                std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide));
}

} // namespace engine
