#pragma once

#include "engine/scene/Node.hpp"

namespace duredirodoz {

using namespace engine;

/// What shows a child what to do, over and over: the hand, of which a scene has one at a time, and the hints kept on
/// a parent. Points are in the parent's space.
namespace GuideTool {

// The hand. Its points mean the fingertip; `delay` is the wait before it first appears.

Node& loadClickHand(Node& parent, Vec2 point, double delay = 0);
/// The swipe hand.
Node& loadHandGuide(Node& parent, Vec2 from, Vec2 to, double delay = 0);

/// Both remove the running scene's hand, whichever it is, if there is one.
void removeHand();
void removeClickHand();

// Hints that repeat until they are stopped, kept on their parent: it has at most one of each kind, and starting
// another does nothing. Without a parent, a stop acts on the parent of the hint that was started last.

enum class CircleColor { Gold = 1, Coral };

void arrow(Node& parent, Vec2 startPos, Vec2 endPos, double time = 1);
void stopArrow(Node* parent = nullptr);

/// A finger presses and drags, with a trail. `spaceTime` lies half before and half after each sweep, or with
/// `isImmediately` all after it.
void finger(Node& parent, Vec2 startPos, Vec2 endPos, double time = 1, double spaceTime = 2,
            bool isImmediately = false);
void stopFinger(Node* parent = nullptr);

/// The finger's trail; the points are those of the middle of the finger's picture.
void motionStreakAct(Node& parent, Vec2 startPos, Vec2 endPos, double time);
void deleteMotionStreak(Node* parent = nullptr);

void light(Node& parent, Vec2 pos, double scale = 1);
void stopLight(Node* parent = nullptr);

/// A ring that chimes and grows, after a wait of `time1` and before one of `time2`.
void circle(Node& parent, Vec2 pos, double scale = 1, CircleColor color = CircleColor::Gold, double time1 = 0.5,
            double time2 = 0.5);
void stopCircle(Node* parent = nullptr);

/// Stops all but the circle.
void stopGuide();

} // namespace GuideTool
} // namespace duredirodoz
