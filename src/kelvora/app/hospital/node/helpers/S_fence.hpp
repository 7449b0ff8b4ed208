#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for a fence of the backdrop. It takes nothing, but pushes items off to the nearer side.
class S_fence : public StaticNode {
public:
    static constexpr const char* TAG = "S_fence";

    explicit S_fence(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
