#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for a fence of the backdrop. It takes nothing, but pushes items off to the nearer side.
class S_fence : public StaticNode {
public:
    static constexpr const char* TAG = "S_fence";

    explicit S_fence(const Params& params);

    /// Only the first kind has a size of its own.
    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;

private:
    void loadOther1();
};

} // namespace kelvora::hospital
