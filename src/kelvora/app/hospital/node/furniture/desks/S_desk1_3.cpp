/*
 * Places things on a desk and has small ones packed. Low drops and nodes that can carry roles go
 * to the floor, the rest onto the top; an item that lands in the middle stretch also gets a
 * delayed call to the packing area, which a new touch cancels. Apart from that, creatPackingBag
 * fills a bag with medicines by their numbers and saves them with it.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk1_3.hpp"

#include "host/items/household/D_packingbag.hpp"
#include "kelvora/app/dispensarymedicine/Config.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_packing_area.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kGlass{246.7, 92.6};
constexpr double kGlassScale = 1 / 0.95;
constexpr double kGlassZ = 999;

constexpr double kLowestDrop = 83;
constexpr RectZone kTop{121, 325, 95, 136};
/// What is released at the far right may lie further back.
constexpr double kFarRight = 399;
constexpr double kFarBack = 162;
constexpr double kFloorOffset = 50;

constexpr Size kLargestGift{104, 100};
constexpr double kPackingLeft = 184;
constexpr double kPackingRight = 300;
constexpr double kPackingSeconds = 0.5;

constexpr Vec2 kMedicineBag{246, 100};
constexpr std::array<Vec2, 3> kInsidePlaces{{{40, 5}, {55, 5}, {70, 5}}};

} // namespace

S_desk1_3::S_desk1_3(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk1_3";
    _imgName = "hospital/1/static/desk3/1.png";
}

void S_desk1_3::onRender() {
    StaticNode::onRender();
    mainLayer()._dispensaryDesk = *this;
}

void S_desk1_3::loadOther() {
    D::img("hospital/1/static/desk3/2.png").to(*this, kGlassZ).anchor(0.5, 0).p(kGlass).scale(kGlassScale);
}

Answer S_desk1_3::staticJudgeNode(Movable& node) {
    if (node.isRole()) return Answer::Refused;
    Drop drop(*this, node, DropBox::Interactive);
    if (drop.y < kLowestDrop || node._canPlaceRole) return placeFloor(node, kFloorOffset, true);

    // The argument is worked out before into() moves the drop, so x is still where the node was
    // released: 410 allows y up to 162, 390 up to 136.
    drop.into(RectZone{kTop.left, kTop.right, kTop.bottom, drop.x > kFarRight ? kFarBack : kTop.top});
    const bool fits = drop.w <= kLargestGift.w && drop.h <= kLargestGift.h && !node.is("d_packingbag");
    if (fits && drop.x > kPackingLeft && drop.x < kPackingRight) packing(*node.asItem());
    return drop.place();
}

void S_desk1_3::packing(DynamicNode& item) {
    if (item.is("d_pet") || item._opening) return;
    const auto wrap = [this, &item] {
        item._packingAct = {};
        if (_packingArea) _packingArea->packing(item);
    };
    // The half second leaves time to pick the item up again: nodeTouchBegan stops the plan through
    // this same handle.
    item._packingAct.replace(item.plan(wrap, kPackingSeconds));
}

void S_desk1_3::nodeTouchBegan(DynamicNode& item) {
    item._packingAct.stop();
}

void S_desk1_3::placeFixPos(Movable& node) {
    handToCabinet(node);
}

void S_desk1_3::creatPackingBag(const std::vector<int>& list) {
    if (list.empty()) return;
    auto& bag = LifeTool::loadUI<D_packingbag>({{"position", kMedicineBag}, {"status", 1}}, *this);
    // There are three places, so a list of five numbers yields three medicines and the last two
    // are passed over.
    for (std::size_t index = 0; index < std::min(list.size(), kInsidePlaces.size()); ++index) {
        LayoutEntry entry = dispensarymedicine::Config::medicineConfig(list[index]);
        entry.params.set("z", -1).set("position", kInsidePlaces[index]);
        // The cast is unchecked, so each medicine entry has to build a DynamicNode.
        auto& medicine = static_cast<DynamicNode&>(LifeTool::loadUIAndChild(entry, bag));
        bag.standInside(medicine, kInsidePlaces[index]);
        LifeTool::saveData(medicine);
    }
    LifeTool::saveData(bag);
}

} // namespace kelvora::hospital
