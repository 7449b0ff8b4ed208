#pragma once

#include <array>

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The single ward's round table.
class S_desk_4_1 : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk_4_1";

    explicit S_desk_4_1(const Params& params);

    Answer staticJudgeNode(Movable& node) override;

    /// The top, where a thing stays just where it is let go.
    static constexpr std::array<Vec2, 6> _plecePos{
        {{38.96, 132.07}, {116.77, 135.10}, {154.15, 101.26}, {119.99, 73.55}, {61.01, 70.32}, {10.75, 88.34}}};
};

} // namespace kelvora::hospital
