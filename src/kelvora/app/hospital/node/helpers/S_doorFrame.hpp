#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for a door of the backdrop. Touches and drops pass.
class S_doorFrame : public StaticNode {
public:
    static constexpr const char* TAG = "S_doorFrame";

    explicit S_doorFrame(const Params& params) : StaticNode(params) {
        _categoryName = "s_doorFrame";
        _ignoreTouch = true;
        contentSize(params.size("contenterSize"));
    }
};

} // namespace kelvora::hospital
