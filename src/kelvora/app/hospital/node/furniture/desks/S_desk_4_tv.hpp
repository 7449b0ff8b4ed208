#pragma once

#include <array>

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The low cupboard below the television.
class S_desk_4_tv : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk_4_tv";

    explicit S_desk_4_tv(const Params& params);

    Answer staticJudgeNode(Movable& node) override;

    /// The top, where a thing stays just where it is let go.
    static constexpr std::array<Vec2, 6> _plecePos{
        {{62.94, 105.25}, {84.87, 142.64}, {136.86, 145.63}, {117.94, 91.54}, {63.43, 44.09}, {13.43, 75.70}}};
};

} // namespace kelvora::hospital
