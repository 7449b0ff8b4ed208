#pragma once

#include "engine/scene/Node.hpp"

namespace duredirodoz {

using namespace engine;

/// The hand that shows a child what to do, over and over. A scene has one at a time. Points are in the parent's
/// space.
namespace GuideTool {

// Its points mean the fingertip; `delay` is the wait before it first appears.

Node& loadClickHand(Node& parent, Vec2 point, double delay = 0);
/// The swipe hand.
Node& loadHandGuide(Node& parent, Vec2 from, Vec2 to, double delay = 0);

/// Both remove the running scene's hand, whichever it is, if there is one.
void removeHand();
void removeClickHand();

} // namespace GuideTool
} // namespace duredirodoz
