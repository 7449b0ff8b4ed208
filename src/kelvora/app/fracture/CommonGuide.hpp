#pragma once

#include "engine/scene/Node.hpp"

/// Hints that show the child what to do, over and over until they are stopped. A parent has at most one of each kind,
/// and starting another does nothing while one runs. Points are in the parent's space. Without a parent, a stop acts
/// on the parent of the hint that was started last.
namespace kelvora::fracture::FractureCommonGuide {

using engine::Node;
using engine::Vec2;

enum class CircleColor { Gold = 1, Coral };

/// An arrow glides from start to end, every 3 s and a little more.
void arrow(Node& parent, Vec2 startPos, Vec2 endPos, double time = 1);
void stopArrow(Node* parent = nullptr);

/// A finger presses at the start and drags to the end, with a trail. `spaceTime` lies half before and half after each
/// sweep, or with `isImmediately` all after it. The points are those of the fingertip.
void finger(Node& parent, Vec2 startPos, Vec2 endPos, double time = 1, double spaceTime = 2,
            bool isImmediately = false);
void stopFinger(Node* parent = nullptr);

/// The finger's trail; the points are those of the middle of the finger's picture.
void motionStreakAct(Node& parent, Vec2 startPos, Vec2 endPos, double time);
void deleteMotionStreak(Node* parent = nullptr);

/// A ring of light that swells and fades.
void light(Node& parent, Vec2 pos, double scale = 1);
void stopLight(Node* parent = nullptr);

/// A ring that chimes and grows, after a wait of `time1` and before one of `time2`.
void circle(Node& parent, Vec2 pos, double scale = 1, CircleColor color = CircleColor::Gold, double time1 = 0.5,
            double time2 = 0.5);
void stopCircle(Node* parent = nullptr);

/// Stops the arrow, the finger with its trail and the light, but not the circle.
void stopGuide();

} // namespace kelvora::fracture::FractureCommonGuide
