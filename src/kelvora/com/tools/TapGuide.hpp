#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora::DispensaryTools {

using namespace engine;

/// A hand that taps at the point, with a ring at every tap or with one ring that loops. A second call adds a second
/// hand; the layer keeps only the newest, for `removeClickGuide`.
void loadClickGuide(Node& main, Vec2 pos, double z = 999, bool isLoop = false);
void removeClickGuide(Node& main);

/// A ring that spreads and fades behind the node's fingertip, once or without end.
void loadCircleGuide(Node& node);
Sprite& loadCircleLoopGuide(Node& node);

struct MoveCheck {
    double stepTime = 0.1;
    double checkTime = 1;
    /// At every step of a touch: the first when the finger has rested for longer than `checkTime`, else the second.
    Callback eventFn1{};
    Callback eventFn2{};
    /// Runs the timer; the node itself when absent.
    Ref<Node> parent{};
};

/// What `bindMoveCheckTimer` attaches to its node.
struct MoveCheckTimer {
    Action _moveCheckTimerAction;
    int restingSteps = 0;
    /// The node's own handlers, which the timer has put out of use.
    std::function<BeganSign(const Touch&)> oldOnTouchBegan;
    std::function<MovedSign(const Touch&)> oldOnTouchMoved;
    std::function<void(const Touch&)> oldOnTouchEnded;
};

/// Replaces the node's touch handling by a timer that tells a resting finger from a moving one.
void bindMoveCheckTimer(Node& node, const MoveCheck& check);

} // namespace kelvora::DispensaryTools
