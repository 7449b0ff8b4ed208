#include "host/items/household/D_packingbag.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "host/life/LifeTool.hpp"

namespace host {
namespace {

/// The room for a single gift in the middle, and for each of several, which stand a hand's breadth apart.
constexpr Size kRoom{52, 56};
constexpr Size kSharedRoom{28, 50};
/// In degrees for each unit off the middle: things that stand close together fan out, so that each can be seen.
constexpr double kFanning = 0.8;
constexpr Vec2 kMiddle{55, 8};
constexpr double kContentsZ = -1;
constexpr double kBackZ = -2;
/// Unpacked things land side by side, in front of whatever the bag stood on.
constexpr double kSpacing = 64;
constexpr double kInFront = 14;
constexpr double kSparkleScale = 0.6;

} // namespace

D_packingbag::D_packingbag(const Params& params) : DynamicNode(params) {
    _categoryName = "d_packingbag";
    _imgName = "hospital/dynamic/packingbag/front.png";
}

void D_packingbag::onRender() {
    DynamicNode::onRender();
    D::img("hospital/dynamic/packingbag/back.png").to(*this, kBackZ).p(centre());
}

double D_packingbag::getNodeSize(const DynamicNode& item) const {
    const double unit = item.worldBox().w / item.cw();
    const Rect whole = item.getCascadeBoundingBox();
    const bool shared = childrenOf<DynamicNode>().size() > 1 || std::abs(item.px() - kMiddle.x) > 1;
    const Size room = shared ? kSharedRoom : kRoom;
    return std::min({item._size, room.w * unit / whole.w, room.h * unit / whole.h});
}

void D_packingbag::putNodeInside(DynamicNode& item) {
    item.stopAllActions();
    item.changeParent(*this, kContentsZ);
    standInside(item, kMiddle);
}

void D_packingbag::standInside(DynamicNode& item, Vec2 place) {
    item.rotate(0).px(place.x);
    const double size = getNodeSize(item);
    item.scale(size).p(place + item.anchorOffset(size));
    seal();
}

void D_packingbag::seal() {
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        Tool::cascadeSetIgnoreTouch(*item);
        Tool::cascadeSetIgnoreDetect(*item);
        item->rotate(kFanning * (item->px() - kMiddle.x));
    }
}

void D_packingbag::onTapped() {
    _opening = true;
    soundEffect::playEffect("sfx26106031");
    WorldNode& world = LifeTool::rootNode();
    Tool::createParticle("huanzhuang1", world).p(world.toLocal(toWorld(centre()))).scale(kSparkleScale);
    unpack();
    remove();
}

void D_packingbag::unpack() {
    const LifeNode* ground = this;
    while (ground->holder()) ground = ground->holder();
    const Vec2 feet = LifeTool::rootNode().toLocal({worldpoint().x, ground->getBottomY()});

    const std::vector<DynamicNode*> contents = childrenOf<DynamicNode>();
    double x = feet.x - kSpacing * (static_cast<double>(contents.size()) - 1) / 2;
    for (DynamicNode* item : contents) {
        Tool::cascadeSetIgnoreTouch(*item, false);
        item->placeFloor(Vec2{x, feet.y - kInFront} + item->anchorOffset(item->_size));
        x += kSpacing;
    }
}

} // namespace host
