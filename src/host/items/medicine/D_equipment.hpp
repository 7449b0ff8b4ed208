#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// A bottle or tube of medicine, chosen by `tag`.
class D_equipment : public DynamicNode {
public:
    static constexpr const char* TAG = "D_equipment";

    explicit D_equipment(const Params& params);
};

} // namespace host
