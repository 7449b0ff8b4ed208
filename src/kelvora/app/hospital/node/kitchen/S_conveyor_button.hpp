#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The conveyor's control box, a part of the belt. Its `_status` is the key that is lit, and is saved.
class S_conveyor_button : public StaticNode {
public:
    static constexpr const char* TAG = "S_conveyor_button";

    explicit S_conveyor_button(const Params& params);

    void loadOther() override;
    void initData() override { buttonTouchEvent(_status); }
    bool onTouchBegan2(const Touch& touch) override;

    /// Lights the key and drives the belt.
    void buttonTouchEvent(int index);

private:
    std::vector<Ref<Sprite>> _buttons;
    bool _isTouch = false;
};

} // namespace kelvora::hospital
