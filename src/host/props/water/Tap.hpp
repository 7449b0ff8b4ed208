#pragma once

#include "host/props/StaticNode.hpp"

namespace host {

/// A tap that a basin can ask to show itself open or closed. None of the taps of the hospital is one: each keeps to
/// its own state.
class Tap : public StaticNode {
public:
    enum class Turn { On = 1, Off = 2 };

    using StaticNode::StaticNode;

    /// It shows itself so; the water is left as it is.
    virtual void openOrClose(Turn turn) = 0;
};

} // namespace host
