#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The beacon on the ambulance's roof. A tap switches it.
class S_ambulance_lamp : public StaticNode {
public:
    static constexpr const char* TAG = "S_ambulance_lamp";

    explicit S_ambulance_lamp(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override {
        StaticNode::onExitTransitionStart();
        _myInfo.params.set("isOpen", _isOpen);
    }

    bool _isOpen;

private:
    Ref<Sprite> _openNode;
};

} // namespace kelvora::hospital
