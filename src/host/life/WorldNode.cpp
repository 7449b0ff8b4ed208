/*
 * Shows one floor: `onRender` sets its scale, `scrollTo` moves it sideways within its edges, and
 * `onDestructor` saves what is on it. The scale must be set before any scrolling, since the bounds
 * are reckoned from it.
 */
#include "host/life/WorldNode.hpp"

#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "engine/scene/ColorRect.hpp"
#include "host/life/LifeWorld.hpp"

namespace host {
namespace {

constexpr Color kDarkness{59, 51, 85};
constexpr double kMaskDepth = 100;

} // namespace

WorldNode::WorldNode(std::string sceneId, int floor, FloorShape shape)
    : _sceneId(std::move(sceneId)), _floor(floor), _shape(std::move(shape)) {}

void WorldNode::onRender() {
    scale(VOSPEL_BG_SCALE2);
    _mask = make<ColorRect>(Size{_shape.right - _shape.left, kFloorHeight}, kDarkness).to(*this, kMaskDepth);
    _mask->anchor(0, 0).p(_shape.left, 0).opacity(0);
}

void WorldNode::onDestructor() {
    for (LifeNode* node : lifeNodesIn(*this)) LifeWorld::get().saveParams(*node);
}

Rect WorldNode::extent() const {
    return {_shape.left, 0, _shape.right - _shape.left, V.h / scale()};
}

void WorldNode::scrollTo(double x) {
    // With a scale of 1, a screen 1000 wide and a floor from 0 to 3000, x stays between -2000 and
    // 0. If the floor is narrower than the screen, its left edge is held at the screen's.
    px(std::min(std::max(x, V.w - _shape.right * scale()), -_shape.left * scale()));
    sound::setSoundAreaCenter({viewCentre(), 0});
}

void WorldNode::centreOn(double floorX) {
    scrollTo(V.w_2 - floorX * scale());
}

double WorldNode::viewCentre() const {
    return (V.w_2 - px()) / scale();
}

} // namespace host
