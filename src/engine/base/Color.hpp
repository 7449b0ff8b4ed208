#pragma once

#include <cstdint>

namespace engine {

/// Red, green and blue from 0 to 255. Opacity is kept apart from colour.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color COLOR3_WHITE{255, 255, 255};
inline constexpr Color COLOR3_GREY{128, 128, 128};
inline constexpr Color COLOR3_BLACK{0, 0, 0};

} // namespace engine
