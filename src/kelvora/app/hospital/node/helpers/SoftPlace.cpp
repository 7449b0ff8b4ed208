/*
 * Drops a node onto a soft surface as a sequence of actions: fall, landing, one hop, then the
 * caller's callback. The node becomes a child at once, and its landing point is saved without
 * waiting for the animation.
 */
#include "kelvora/app/hospital/node/helpers/SoftPlace.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

/// Floor units a second.
constexpr double kFallSpeed = 600;
/// A role is told how many of these its fall spans.
constexpr double kFallStretch = 20;
constexpr double kFrontDepth = 500;

} // namespace

SoftPlace::SoftPlace(const Params& params) : StaticNode(params), _contentSize(params.size("contentSize")) {
    _canPlaceRole = true;
}

Answer SoftPlace::placeFloorAct(Movable& node, const Hop& hop) {
    // Taken before changeParent, so that the fall starts where the node was released.
    const Vec2 from = toLocal(node.worldpoint());
    const double high = std::max(hop.high.value_or(from.y - hop.pos.y), 0.0);
    // A fall of 300 takes 0.5 seconds, and a role is told 15 stretches. A node released below its
    // landing point counts as height 0.
    const double seconds = high / kFallSpeed;
    if (Role* role = node.asRole())
        role->downAction(hop.pos, seconds, static_cast<int>(std::ceil(high / kFallStretch)));

    // A lower landing point gets a higher depth: without an anchor offset, y 0 gives 500 and y 40
    // gives 460.
    node.changeParent(*this, kFrontDepth - (hop.pos.y - node.anchorOffset(node._size).y));
    node.p(from).scale(node._size);
    if (!hop.noIgnore) node._ignoreTouch = true;

    // The flags are copied, because hop may be gone by the time the actions run.
    const auto land = [&node, noSnd = hop.noSnd] {
        if (!noSnd) node.playClickSound(ClickSound::Landed);
        Tool::loadCommonFloorPar(node);
        node.updateNodeData();
    };
    const auto rest = [&node, noIgnore = hop.noIgnore] {
        if (!noIgnore) node._ignoreTouch = false;
    };
    node.line({A::moveTo(seconds, hop.pos), A::fn(land), A::jumpTo(hop.jumpTime, hop.pos, hop.jumpHigh), A::fn(rest),
               A::fn(hop.callBack)});
    if (!hop.noSave) LifeTool::saveData(node, hop.pos);
    return Answer::Handled;
}

} // namespace kelvora::hospital
