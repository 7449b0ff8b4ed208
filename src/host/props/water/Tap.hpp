#pragma once

#include "host/props/StaticNode.hpp"

namespace host {

/// A tap that shows whether it is open, as its basin sees it.
class Tap : public StaticNode {
public:
    enum class Turn { On = 1, Off = 2 };

    using StaticNode::StaticNode;

    /// It shows itself so; the water is left as it is.
    virtual void openOrClose(Turn turn) = 0;
};

} // namespace host
