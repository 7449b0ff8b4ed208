#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The single ward's chest of drawers, with a low bench at its right.
class S_desk_4_2 : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk_4_2";

    explicit S_desk_4_2(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
