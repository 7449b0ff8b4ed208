#pragma once

#include "engine/scene/Node.hpp"

namespace kelvora::DispensaryTools {

using namespace engine;

/// Darkens the screen, and turns a light among stars in its middle. Mask and light stay.
void loadStimulate(Node& node);

/// Fades a mask in and starts the reward effect in the middle of the screen, which goes on for as long as the layer
/// stands. The point `pos` is taken and not used: the effect is always in the middle.
void stimulate(Node& main, double zorderNum, Vec2 pos);
/// The opening burst, `offset` from the middle of the screen. It leads into the loop.
void encourageStartEffect(Vec2 offset, Node& layer, double zorderNum);
/// One ring after another. The first call begins with four quick ones and starts the particles.
void encourageCycleEffect(Vec2 pos, Node& parent, double zorder, Vec2 offset = {}, bool isFirst = false);
/// Small fireworks at three of seven places, every two seconds.
void encourageParticle(Node& parent, double zorder, Vec2 offset = {});

} // namespace kelvora::DispensaryTools
