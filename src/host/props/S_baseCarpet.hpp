#pragma once

#include "host/props/StaticNode.hpp"

namespace host {

/// Something that lies flat on the floor, under all that stands there. Drops fall through to the floor.
class S_baseCarpet : public StaticNode {
public:
    static constexpr double kFlatDepth = -8500;

    explicit S_baseCarpet(const Params& params) : StaticNode(params) { _ignoreDetect = true; }

    void loadOther() override { z(kFlatDepth); }
    bool onTouchBegan2(const Touch&) override {
        _canDrag = false;
        return true;
    }

protected:
    /// Whether the present touch has become a drag.
    bool _canDrag = false;
};

} // namespace host
