/*
 * Turns the rubbing of a held tool into separate wipes. Each finger movement over dirt adds to a
 * running distance, and a full stroke wipes the dirt once, with a sound and particles that depend
 * on whether it is now gone.
 */
#include "host/items/bath/D_wiper.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "host/life/LifeTool.hpp"

namespace host {
namespace {

constexpr int kKinds = 3;
/// In floor units.
constexpr double kStroke = 55;
constexpr double kWipingHeight = 55;

} // namespace

D_wiper::D_wiper(const Params& params) : DynamicNode(params) {
    _categoryName = "d_wiper";
    _imgName = D::numbered("hospital/dynamic/wiper/", std::clamp(_tag, 1, kKinds));
}

void D_wiper::onTouchMoved2(const Touch& touch) {
    DynamicNode::onTouchMoved2(touch);
    LifeNode* dirt = isHeld() ? dirtBelow() : nullptr;
    if (!dirt) return;
    // Movement is divided by the floor's scale, so a stroke is equally long in floor units at any
    // scale.
    _rubbed += touch.delta().length() / VOSPEL_BG_SCALE2;
    if (_rubbed < kStroke) return;
    // Whatever exceeds the stroke is dropped, so one long movement wipes only once.
    _rubbed = 0;

    // Position and parent are taken before the wipe, which may remove the dirt.
    const Vec2 spot = dirt->box().centre();
    Node& ground = *dirt->parent();
    dynamic_cast<Dirt&>(*dirt).cleanWeb();
    const bool clean = dirt->isRemoved();
    soundEffect::playEffect(clean ? "sfx26108906" : "sfx26108905");
    Tool::createParticle(clean ? "wiped_clean" : "wipe_suds", ground).p(spot);
}

LifeNode* D_wiper::dirtBelow() const {
    Rect end = worldBox();
    end.h = std::min(end.h, kWipingHeight * VOSPEL_BG_SCALE2);
    for (LifeNode* node : LifeTool::getNodesByRect(end, {NodeKind::StaticNode})) {
        if (dynamic_cast<Dirt*>(node)) return node;
    }
    return nullptr;
}

} // namespace host
