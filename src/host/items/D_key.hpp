#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// The key of the safe box.
class D_key : public DynamicNode {
public:
    static constexpr const char* TAG = "D_key";

    explicit D_key(const Params& params) : DynamicNode(params) {
        _categoryName = "d_key";
        _imgName = "hospital/dynamic/key.png";
    }
};

} // namespace host
