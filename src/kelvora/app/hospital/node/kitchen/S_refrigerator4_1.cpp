/*
 * Sorts drops onto three shelves and sends whatever does not fit to the floor. staticJudgeNode
 * checks the kind and place of the drop, judgeDynamicNode picks the shelf and places the item, and
 * sendToFloor takes the rest. Depth is layered by z: each shelf has its own band, with the masks
 * and the cold between or before them. Items stand at 0.8 of their own size, both after a drop and
 * after loading.
 */
#include "kelvora/app/hospital/node/kitchen/S_refrigerator4_1.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/helpers/S_column.hpp"
#include "kelvora/app/hospital/node/helpers/S_normal.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/3/static/refrigerator/";

struct Shelf {
    /// It takes the drops above this height.
    double threshold;
    // Compared with the item's full height, before it shrinks; an item exactly this tall is
    // refused.
    double tallestItem;
    double frontY;
    /// Its items' z is this less their height.
    double depth;
};

// The order from top to bottom matters, because the search takes the first threshold below the
// drop. A drop at y 150 passes over 185 and gets the shelf at 115; one at y -5 or lower finds
// none.
constexpr Shelf kShelves[] = {{185, 82, 210, 3000}, {115, 82, 140, 2000}, {-5, 145, 20, 1000}};
constexpr double kLeft = 35;
constexpr double kRight = 215;
constexpr double kCeiling = 260;
constexpr double kShrink = 0.8;
/// The lower an item is, the farther back it may stand.
constexpr double kHeadroom = 65;
constexpr double kFarthestBack = 40;
constexpr double kReach = 500;

// This lies between the items of the middle shelf, whose z stays below 2000, and those of the top
// shelf, at about 2775 to 2790.
constexpr double kTopShelfDepth = 2000;
constexpr double kColdDepth = 2999;
constexpr double kFrameDepth = 3000;
constexpr double kCoverDepth = 4000;

/// Where the open door stands, in floor space.
constexpr Vec2 kColumnCorner{5134.4, 99.9};
constexpr Size kColumnSize{80, 350};
constexpr double kColumnDepth = -9999;

} // namespace

S_refrigerator4_1::S_refrigerator4_1(const Params& params) : StaticNode(params) {
    _categoryName = "s_refrigerator4_1";
    _imgName = kFolder + "inside.png";
}

void S_refrigerator4_1::onRender() {
    StaticNode::onRender();
    D::img(kFolder + "mask1.png").to(*this, kFrameDepth).anchor(0.5, 0).p(cw() / 2, 0);
    D::img(kFolder + "mask2.png").to(*this, kTopShelfDepth).p(140, 218.1);
    mainLayer()._refrigerator = *this;
}

void S_refrigerator4_1::loadOther() {
    D::img(kFolder + "shadow.png").to(*this, -1).p(cw() / 2, 4);
    LifeTool::loadUI<S_normal>(
        {{"contentSize", contentSize()}, {"tag", S_normal::kCover}, {"anchor", Vec2{}}, {"z", kCoverDepth}}, *this);
    // The column belongs to the root node and not to the fridge, since its corner is given in
    // floor space.
    _column = LifeTool::loadUI<S_column>(
        {{"contentSize", kColumnSize}, {"position", kColumnCorner}, {"anchor", Vec2{}}, {"z", kColumnDepth}},
        LifeTool::rootNode());
}

void S_refrigerator4_1::initData() {
    D::img(kFolder + "coldmask/1.png").to(*this, kColdDepth).p(143.9, 205.3).scaleX(1.1);
    D::img(kFolder + "coldmask/2.png").to(*this, kColdDepth).p(138, 63.5).scaleX(1.1);
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        // The scale is reckoned from _size and not from the current scale, so the shrinking cannot
        // add up. Items above the ceiling keep their size.
        if (item->box().y <= kCeiling) item->scale(kShrink * item->_size);
    }
}

void S_refrigerator4_1::loadColdParticle() {
    // The mist is made once and restarted at later openings, while the burst below is made anew
    // each time.
    if (_particle) {
        _particle->resetSystem();
    } else {
        _particle = Tool::createParticle("bingxianglz", *this).p(centre() - Vec2{0, 40}).z(kColdDepth).scaleY(0.55);
    }
    soundEffect::playEffect("sfx26105040");
    Tool::createParticle("bingxiangdakailz", *this).p(centre()).z(kColdDepth).scale(0.9);
}

Rect S_refrigerator4_1::getInteractiveBox() const {
    return tallerBox(0, kReach);
}

Answer S_refrigerator4_1::staticJudgeNode(Movable& node) {
    const Drop drop(*this, node, DropBox::Own);
    const bool inside = node.isItem() && drop.isOver() && drop.y < kCeiling;
    return inside && judgeDynamicNode(node, drop) ? Answer::Handled : sendToFloor(node);
}

bool S_refrigerator4_1::judgeDynamicNode(Movable& node, Drop drop) {
    const auto shelf = std::ranges::find_if(kShelves, [&](const Shelf& each) { return each.threshold < drop.y; });
    if (shelf == std::end(kShelves) || drop.h >= shelf->tallestItem) return false;

    // The width has to shrink before the item is fitted between the sides, because it will stand
    // there at the smaller size.
    drop.w *= kShrink;
    // On the shelf at 115, an item 80 high gets 65 - 32 = 33 and may stand back to y 148; one 50
    // high would get 45, which is cut to 40, so y 155. On the lowest shelf an item 140 high gets
    // only y 4, and the maximum below lifts that to the front line at 20.
    const double backY = shelf->threshold + std::min(kHeadroom - kShrink * drop.h / 2, kFarthestBack);
    drop.into(RectZone{kLeft, kRight, shelf->frontY, std::max(backY, shelf->frontY)});
    // The z is taken after the fitting, from the height at which the item ends up. An item
    // standing lower gets a larger z and is drawn in front.
    drop.place({.z = shelf->depth - drop.y, .size = kShrink * node._size});
    return true;
}

Answer S_refrigerator4_1::sendToFloor(Movable& node) {
    const bool byTheDoor = _column && _column->getInteractiveBox().overlaps(node.worldBox());
    return byTheDoor ? _column->placeFloor(node) : placeFloor(node);
}

} // namespace kelvora::hospital
