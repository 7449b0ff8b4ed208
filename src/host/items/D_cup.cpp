/*
 * Shows a cup whose water is a child sprite, scaled in height between empty and full. Placing or
 * tapping the cup changes its status, which setNodeStatus turns into a pour and a sound. onRender
 * has to come before such a change, since it creates the water.
 */
#include "host/items/D_cup.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "host/props/water/Basin.hpp"

namespace host {
namespace {

constexpr int kPatterns = 3;
constexpr double kGlassBottom = 5;
constexpr double kPourSeconds = 0.8;

} // namespace

D_cup::D_cup(const Params& params) : DynamicNode(params) {
    _categoryName = "d_cup";
    // A tag outside the range takes the nearest pattern, so 7 gives pattern 3.
    _imgName = D::numbered("hospital/dynamic/cup/", std::clamp(_tag, 1, kPatterns));
}

void D_cup::onRender() {
    DynamicNode::onRender();
    _water = D::img("hospital/dynamic/cup/water.png").to(*this, -1);
    _water->anchor(0.5, 0).p(cw() / 2, kGlassBottom).scaleY(level());
}

void D_cup::setNodeStatus(int status) {
    if (status == _status) return;
    DynamicNode::setNodeStatus(status);
    _water->one(A::easing(A::sineInOut, A::scaleTo(kPourSeconds, 1, level())));
    soundEffect::playEffect("sfx26100016");
}

void D_cup::canAppearWater(const Basin& basin) {
    if (basin.isWaterRunning()) setNodeStatus(Full);
}

void D_cup::onPlaced() {
    if (const auto* basin = dynamic_cast<const Basin*>(holder())) canAppearWater(*basin);
}

void D_cup::onTapped() {
    setNodeStatus(Empty);
    // Checks the holder again, so a cup emptied under a running tap refills at once.
    onPlaced();
}

} // namespace host
