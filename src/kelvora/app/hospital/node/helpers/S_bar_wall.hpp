#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The smallest prop, and the pattern of all: it takes no touch and no drop.
class S_bar_wall : public StaticNode {
public:
    static constexpr const char* TAG = "S_bar_wall";

    explicit S_bar_wall(const Params& params) : StaticNode(params) { _categoryName = "s_bar_wall"; }
};

} // namespace kelvora::hospital
