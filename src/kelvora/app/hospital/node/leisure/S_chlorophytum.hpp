#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A spider plant in a hanging pot. Its leaves sway all the time, and a tap swings the pot.
class S_chlorophytum : public StaticNode {
public:
    static constexpr const char* TAG = "S_chlorophytum";

    explicit S_chlorophytum(const Params& params);

    void loadOther() override;
    /// The leaves hang out of the plant's box.
    bool hitTest(Vec2 world) const override { return StaticNode::hitTest(world) || isPaintedAt(world); }
    bool onTouchBegan2(const Touch& touch) override;

private:
    void shakeAction();

    Ref<Sprite> _base;
    Action _shakeAct;
};

} // namespace kelvora::hospital
