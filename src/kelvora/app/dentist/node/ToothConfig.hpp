#pragma once

#include "engine/base/Geometry.hpp"

#include <array>
#include <vector>

namespace kelvora::dentist {

struct PieceConfig {
    int id;
    double z;
    engine::Vec2 basePos;
};

/// One of the two bad teeth. Points are in the space of the magnified view, unless they say otherwise.
struct ToothConfig {
    /// 1 or 2, as in the names of its pictures.
    int index;
    engine::Size maskSize;
    engine::Vec2 maskCentre;
    engine::Vec2 holePos;

    /// In the order in which they are made, and hit where they overlap. Each stands at its base position, shifted.
    std::vector<PieceConfig> pieces;
    engine::Vec2 pieceShift;

    /// Both in the space of the tooth's mask.
    engine::Vec2 materialPos;
    std::vector<engine::Vec2> checkPoints;
};

const std::array<ToothConfig, 2>& getCavityConfig();

} // namespace kelvora::dentist
