/*
 * Declares a button prop with its own hit test, whose touch handler keeps the pending switch back
 * to dark in `_lit`.
 */
#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Calls the lift.
class S_elevatorButton : public StaticNode {
public:
    static constexpr const char* TAG = "S_elevatorButton";

    explicit S_elevatorButton(const Params& params);

    bool hitTest(Vec2 world) const override;
    bool onTouchBegan2(const Touch& touch) override;

private:
    Action _lit;
};

} // namespace kelvora::hospital
