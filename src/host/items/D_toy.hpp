#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// A toy or a small instrument, chosen by `tag`. It can be carried and put down, and that is all.
class D_toy : public DynamicNode {
public:
    static constexpr const char* TAG = "D_toy";

    explicit D_toy(const Params& params);
};

} // namespace host
