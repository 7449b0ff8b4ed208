#pragma once

#include "engine/scene/Node.hpp"

namespace engine {
class ParticleSystem;
}

/// Ready-made motions and effects. Places are in the space of the node's parent.
namespace kelvora::fracture::FractureCommonAct {

using engine::Callback;
using engine::Node;
using engine::Vec2;

enum class From { Top = 1, Bottom, Left, Right };
enum class QuitWay { Right = 1, Left };
enum class LeaveWay { Left = -1, Right = 1, Bottom };

/// An endless idle sway about this scale and angle.
void breathing(Node& node, double size = 1, double angle = 0);
/// A wide squash, and a quick tall one. Both leave the node at the mean of its scales; neither interrupts a squash.
void feedback(Node& node, double strength = 1);
void feedback2(Node& node, double strength = 1);

/// The node takes no touches on the way, and takes them once it is there.
void enter(Node& node, Vec2 pos, Callback callback = {});
/// The same, from just off the screen back to where the node stands now.
void enterFrom(Node& node, From way, double delay = 0.01, Callback callback = {});
/// Jumps away by the offset and moves back; touches are left as they are.
void enterOffset(Node& node, double offstX, double offstY, double delay = 0.01, Callback callback = {});
/// Off the screen, and no more touches: `quit` at a fixed speed, `leave` in a fixed time.
void quit(Node& node, QuitWay way = QuitWay::Right, Callback callback = {});
void leave(Node& node, LeaveWay way = LeaveWay::Right, Callback callback = {});

/// Drifts round small triangles until the node's actions are stopped.
void balloonFlutter(Node& node);
void shakeScreen(Node& node, double strenth = 1, int num = 12);
/// A red flash over the whole screen.
void lightFlash(Node& node);
/// A snake nips three times, at the player if there is one.
void loadEffect(Node& node, const Node* player = nullptr);
void deleteParticle(const engine::Ref<engine::ParticleSystem>& particle);

/// One wobble, unless one runs.
void cottonBreath(Node& obj);
/// Ends a running wobble with a squash.
void stopBreath(Node& obj);

} // namespace kelvora::fracture::FractureCommonAct
