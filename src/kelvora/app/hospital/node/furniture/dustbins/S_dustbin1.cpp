/*
 * Switches the bin between an open and a shut picture and keeps that state in the param `openTag`
 * when the scene is left. A tap goes through dustbinEvent to the inherited lid methods. A
 * swallowed item goes through onSwallowed, which strikes it and then its listed contents off the
 * conveyor's food and plate lists.
 */
#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin1.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/fixtures/kitchen/S_conveyor_belt.hpp"

namespace kelvora::hospital {
namespace {

/// The values of the param `openTag`.
constexpr int kOpen = 1;
constexpr int kShut = 2;
constexpr double kWidthShare = 0.3;

bool takeOut(std::vector<Ref<DynamicNode>>& list, const DynamicNode& item) {
    return std::erase_if(list, [&](const Ref<DynamicNode>& listed) { return listed.get() == &item; }) > 0;
}

} // namespace

S_dustbin1::S_dustbin1(const Params& params) : LiddedDustbin(params) {
    _categoryName = "s_dustbin1";
    _imgName = "hospital/3/static/dustbin/1_1.png";
    // Only the value 2 shuts the bin; a missing param or any other value leaves it open.
    _isOpen = params.integer("openTag", kOpen) != kShut;
    _widthShare = kWidthShare;
}

void S_dustbin1::loadOther() {
    D::img("hospital/3/static/dustbin/1_3.png").to(*this).p(centre());
}

void S_dustbin1::initData() {
    showLid(_isOpen);
}

bool S_dustbin1::onTouchBegan2(const Touch&) {
    // While an item is being swallowed or `_opening` is set, the tap still answers true but leaves
    // the lid alone.
    if (!_dropTag && !_opening) dustbinEvent();
    return true;
}

void S_dustbin1::dustbinEvent() {
    _isOpen ? closeLid() : openLid();
}

void S_dustbin1::showLid(bool open) {
    display(open ? _imgName : "hospital/3/static/dustbin/1_2.png");
}

void S_dustbin1::onExitTransitionStart() {
    _myInfo.params.set("openTag", _isOpen ? kOpen : kShut);
}

void S_dustbin1::onSwallowed(DynamicNode& item) {
    // Without a conveyor there are no lists to clear.
    if (!mainLayer()._conveyor) return;
    dropCanteenFood(item);
    dropCanteenPlate(item);
}

void S_dustbin1::dropCanteenFood(DynamicNode& item) {
    if (takeOut(mainLayer()._conveyor->_foods, item)) deleteChildInfo(item);
}

void S_dustbin1::dropCanteenPlate(DynamicNode& item) {
    if (takeOut(mainLayer()._conveyor->_plates, item)) deleteChildInfo(item);
}

// Runs only once the item's own entry is gone: a listed plate with a food on it loses the plate's
// entry first, then the food's.
void S_dustbin1::deleteChildInfo(DynamicNode& item) {
    for (DynamicNode* child : item.childrenOf<DynamicNode>()) {
        if (child->is("d_food")) dropCanteenFood(*child);
        if (child->is("d_plate") || child->is("d_bowl") || child->is("d_plate2")) dropCanteenPlate(*child);
    }
}

} // namespace kelvora::hospital
