#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The bubble over an entrance. A tap on it is a tap on the entrance.
class S_entranceTip : public StaticNode {
public:
    static constexpr const char* TAG = "S_entranceTip";

    explicit S_entranceTip(const Params& params) : StaticNode(params.with("isEntrance", true)) {
        _categoryName = "s_entranceTip";
        _imgName = "hospital/static/entrance/tip/1.png";
        _ignoreDetect = true;
    }

    bool onTouchBegan2(const Touch& touch) override { return holder() && holder()->onTouchBegan2(touch); }
};

} // namespace kelvora::hospital
