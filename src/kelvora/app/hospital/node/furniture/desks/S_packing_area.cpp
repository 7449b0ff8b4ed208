/*
 * Replaces an item with a saved bag that holds it, shows the bag briefly on the desk and then
 * drops it to the floor. The desk reaches this area through the reference set in loadOther.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_packing_area.hpp"

#include "host/items/household/D_packingbag.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk1_3.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSize{110, 70};
constexpr double kShowSeconds = 0.5;
constexpr double kEffectZ = 500;
constexpr double kEffectScale = 0.6;
constexpr int kScatter = 100;
constexpr int kNearestY = 100;
constexpr int kFurthestY = 120;

} // namespace

S_packing_area::S_packing_area(const Params& params) : StaticNode(params) {
    _categoryName = "s_packing_area";
    _ignoreDetect = true;
}

void S_packing_area::loadOther() {
    contentSize(kSize);
    if (auto* desk = dynamic_cast<S_desk1_3*>(parent())) desk->_packingArea = *this;
}

void S_packing_area::nodeTouchBegan(DynamicNode& item) {
    // Stops the action kept on the touched item itself, such as the pending drop that packing()
    // leaves on a bag.
    item._packingAct.stop();
}

void S_packing_area::packing(DynamicNode& item) {
    // The item may have been removed by the time it is to be wrapped.
    if (item.isRemoved() || item.is("d_pet")) return;
    DynamicNode& bag = loadPackingBox(item);
    bag._packingAct = bag.plan([this, &bag] { dropToFloor(bag); }, kShowSeconds);
}

DynamicNode& S_packing_area::loadPackingBox(DynamicNode& item) {
    // The item's own saved entry goes first, since from here on it is kept through the bag.
    LifeTool::removeData(item);
    item.removeBallon();
    // Worked out while the item is still in its old place, before putNodeInside moves it.
    const Vec2 place = parent()->toLocal(item.worldBox().bottomCentre());
    auto& bag = LifeTool::loadUI<D_packingbag>({{"position", place}, {"z", item.z()}, {"status", 1}}, *parent());
    bag.putNodeInside(item);
    // At once, so that the item is not lost if the floor is left before the bag drops.
    LifeTool::saveData(bag);
    loadParticle(bag);
    return bag;
}

void S_packing_area::loadParticle(Node& bag) {
    soundEffect::playEffect("sfx26106031");
    for (const char* effect : {"huanzhuang1", "shicaibianshen"}) {
        Tool::createParticle(effect, bag).p(bag.centre()).z(kEffectZ).scale(kEffectScale);
    }
}

void S_packing_area::dropToFloor(DynamicNode& bag) const {
    // With the area at x 700, the bag lands between about 600 and 800.
    const double x = LifeTool::rootNode().toLocal(worldpoint()).x + N::random(-kScatter, kScatter);
    bag._packingAct = {};
    LifeTool::placeNodeToFloor(bag, {x, static_cast<double>(N::random(kNearestY, kFurthestY))});
}

} // namespace kelvora::hospital
