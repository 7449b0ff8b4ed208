#pragma once

#include "engine/scene/Sprite.hpp"

namespace duredirodoz {

using namespace engine;

/// Ready-made motions and effects.
///
/// Squashes and breathing deform a node about its scale at rest. However they overlap, with each other, with steps that
/// scale it or with a change of parent, they end on that scale. A squash that a later one takes over still calls back.
namespace actionFn {

/// A springy squash of four beats of `time` each (0.09 s when absent).
Action slowAction(Node& node, std::optional<double> time = {}, double strength = 1, Callback done = {});
/// The short squash that answers a touch or a landing.
Action feedback(Node& node, Callback done = {});
/// Swells for `time` and sinks for `time`, without end; squashes have their turn in between.
Action breathAction(Node& node, double time = 1, double strength = 1);
/// Ends any squash, and gives the node its scale at rest again.
void settleScale(Node& node);

/// A quick wiggle about the node's present angle.
Action shakeAction(Node& node, Callback done = {});

struct Swing {
    /// The seconds from one side to the other.
    double frequency = 0.25;
    /// At 1, the first swing goes out by twelve degrees.
    double amplitude = 1;
    double targetAngle = 0;
};

/// A swing that dies down and settles at the target angle. It replaces a running one, whose callback is dropped.
Action swingAction2(Node& node, const Swing& swing = {}, Callback done = {});
/// The node's running swing, for stopping it.
Action& _swingAct2(Node& node);

/// Dims the screen and turns light rays in its middle, just behind a reward at z 9999.
void loadLight(Node& parent, double z = 9998);
void removeLights(Node& parent);

/// Ripples the picture like a surface of water.
Sprite& shaderWave(Sprite& sprite, double strength = 1);
/// Cuts the picture to a circle about its centre; the radius is a part of its width.
Sprite& shaderCircularCutting(Sprite& sprite, double radius = 0.5);

} // namespace actionFn
} // namespace duredirodoz
