#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Mirrors what the layout puts into it.
class S_flipNode : public StaticNode {
public:
    static constexpr const char* TAG = "S_flipNode";

    explicit S_flipNode(const Params& params) : StaticNode(params) {
        _categoryName = "s_flipNode";
        _ignoreTouch = _ignoreDetect = true;
    }

    void loadOther() override { contentSize({50, 50}).scaleX(-1); }
};

} // namespace kelvora::hospital
