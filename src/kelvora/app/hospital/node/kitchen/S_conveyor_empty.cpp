/*
 * Keeps one place of the conveyor supplied with dishes. On the first frame that the belt reports
 * the carrier out of sight, its items are removed, and a random dish with food is created and
 * listed with the belt through serve. _isActiveNode is the latch that makes the following frames
 * do nothing, until onEnterEvent sets it again.
 */
#include "kelvora/app/hospital/node/kitchen/S_conveyor_empty.hpp"

#include "duredirodoz/T.hpp"
#include "host/items/food/Dish.hpp"
#include "kelvora/app/hospital/config/Config.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_belt.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSize{75, 60};
constexpr double kRestY = 5;
constexpr double kTallestItem = 150;
constexpr double kLowestDrop = -10;

/// The dishes are numbered as the plates' pictures are, and the first stands for a bowl.
constexpr int kBowl = 3;
constexpr int kLastPlate = 7;
constexpr int kFirstBowlPattern = 2;
constexpr int kLastBowlPattern = 5;

LayoutEntry randomDish() {
    // A 3 gives a bowl, whose pattern is drawn separately. Any other number is the plate's picture
    // itself, so 5 shows picture 5.
    const int dish = RD::number(kBowl, kLastPlate);
    if (dish == kBowl) {
        return {D_bowl::TAG,
                {{"tag", RD::number(kFirstBowlPattern, kLastBowlPattern)}, {"position", Vec2{kSize.w / 2, 0}}}};
    }
    return {D_plate::TAG,
            {{"imgPath", D::numbered("hospital/dynamic/plate/", dish)}, {"position", Vec2{kSize.w / 2, kRestY}}}};
}

/// What no bin may swallow, such as a pet, rides round again with whatever it is in.
bool isIrreplaceable(DynamicNode& item) {
    return std::ranges::any_of(lifeNodesIn(item), [](const LifeNode* node) {
        const auto* inside = dynamic_cast<const DynamicNode*>(node);
        return inside && inside->_ignoreDustbin;
    });
}

} // namespace

S_conveyor_empty::S_conveyor_empty(const Params& params) : StaticNode(params) {
    _categoryName = "s_conveyor_empty";
    _ignoreTouch = true;
    attachment<Salver::ServesWhole>();
}

void S_conveyor_empty::loadOther() {
    contentSize(kSize);
}

void S_conveyor_empty::createFood() {
    if (childCount() > 0) return;
    // The cast relies on randomDish returning nothing but the two kinds of dish.
    auto& dish = static_cast<Dish&>(LifeTool::loadUI(randomDish(), *this));
    dish.detectDirty();
    createFoods(dish);
    // Comes after createFoods, because serve lists the food that it finds in the dish.
    if (auto* belt = dynamic_cast<S_conveyor_belt*>(holder())) belt->serve(dish);
}

void S_conveyor_empty::createFoods(LifeNode& dish) {
    const Config::FoodSet set = dish.is("d_bowl") ? Config::bowlFood() : T::random(Config::_foodTab());
    for (const LayoutEntry& food : set) LifeTool::loadUI(food, dish);
}

void S_conveyor_empty::onQuitEvent() {
    if (!std::exchange(_isActiveNode, false)) return;
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        if (!isIrreplaceable(*item)) item->remove();
    }
    // Does nothing if an irreplaceable item has stayed, so that no dish is put on top of it.
    createFood();
}

Answer S_conveyor_empty::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    // An item 74 wide passes and one of 75 does not. A release slightly too low, down to just
    // above -10, still counts.
    if (!node.isItem() || drop.h >= kTallestItem || drop.w >= cw() || drop.y <= kLowestDrop) return Answer::Refused;
    return drop.at({cw() / 2, kRestY}).place({.high = 5});
}

} // namespace kelvora::hospital
