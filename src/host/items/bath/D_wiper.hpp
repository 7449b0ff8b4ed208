#pragma once

#include "host/items/DynamicNode.hpp"

namespace host {

/// A life node that can be wiped away.
class Dirt {
public:
    /// One wipe.
    virtual void cleanWeb() = 0;

protected:
    ~Dirt() = default;
};

/// Wipes the dirt that it is rubbed over. By `tag`: 1 a sponge, 2 a mop, 3 a scrubbing brush.
class D_wiper : public DynamicNode {
public:
    static constexpr const char* TAG = "D_wiper";

    explicit D_wiper(const Params& params);

    void onTouchMoved2(const Touch& touch) override;

private:
    /// The first dirt under its lower end, which is the end that wipes.
    LifeNode* dirtBelow() const;

    /// How far it has been rubbed over dirt since the last wipe, in floor units.
    double _rubbed = 0;
};

} // namespace host
