#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

#include <string_view>
#include <vector>

namespace kelvora::car {

/// One kind of germ.
struct BacteriaKind {
    std::string_view type;
    const char* file;
    const char* armatureName;
    /// The first movement.
    const char* animName;
    /// What the names of all its movements begin with.
    const char* name;
    engine::Color burstColor;
    /// How often the idle movement plays in a row.
    int freeCount;
    /// What follows `name` in the name of its blink; null for a germ that never blinks.
    const char* blink;
};

namespace BacteriaConfig {

inline constexpr const char* TAG = "stainConfig";

/// The kind "red", "green" or "blue", in any letter case; null for another.
const BacteriaKind* getStaConfig(std::string_view type);
/// The spawn points, in the ambulance's space: the same list each time, in the order in which it was left.
std::vector<engine::Vec2>& getStaPos();

} // namespace BacteriaConfig
} // namespace kelvora::car
