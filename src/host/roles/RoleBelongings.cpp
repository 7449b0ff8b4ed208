// What a role wears and holds. Both are its children in the saved world; a held item remembers its hand.
#include "host/roles/Role.hpp"

#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "host/items/D_clothes.hpp"
#include "host/life/Drop.hpp"
#include "host/life/LifeTool.hpp"
#include "host/roles/Outfit.hpp"

namespace host {
namespace {

constexpr double kLargestHeld = 110;
/// How far beside its box, in floor units, a role still catches things.
constexpr double kReach = 15;
/// The hand grips an item at this part of its height.
constexpr double kGripHeight = 0.3;
/// How far a hat is pulled down over the skull.
constexpr double kHatDepth = 14;
constexpr double kHatZ = 10;

} // namespace

// Takes back a child from the saved world. Nothing is saved or sounded here, and clothes go
// through wear rather than setClothesNode, because the record already holds this state.
void Role::childLoaded(LifeNode& child) {
    auto* item = dynamic_cast<DynamicNode*>(&child);
    if (!item) return;
    if (auto* clothes = dynamic_cast<D_clothes*>(item)) {
        wear(*clothes);
    } else if (item->is("d_hat")) {
        putOnHat(*item);
    } else {
        hold(*item, item->_myInfo.params.flag("leftHand") ? Side::Left : Side::Right);
    }
}

Answer Role::staticJudgeNode(Movable& node) {
    DynamicNode* item = node.asItem();
    const Vec2 middle = toLocal(node.worldBox().centre());
    // A box 130 wide catches from -15 to 145. A hat may be higher by its own height, so that it is
    // still caught when held above the head.
    const Rect catches{-kReach, 0, cw() + 2 * kReach, ch() + (node.is("d_hat") ? node.ch() : 0)};
    if (!item || !catches.contains(middle)) return Answer::Refused;
    // Clothes and hats are handled before the checks on pose and size, so a lying role can still
    // be dressed.
    if (auto* clothes = dynamic_cast<D_clothes*>(item)) return changeInto(*clothes);
    if (item->is("d_hat")) {
        putOnHat(*item);
        LifeTool::saveData(*item);
        soundEffect::playEffect("sfx26100008");
        return Answer::Handled;
    }

    const Drop drop(*this, node, DropBox::Own);
    if (_status >= Lying || item->_canPlaceRole || std::max(drop.w, drop.h) > kLargestHeld) return Answer::Refused;
    const bool left = middle.x < cw() / 2;
    // The nearer hand comes first: in a box 130 wide, an item at x 50 tries the left and then the
    // right. With both hands full the item is refused.
    for (const Side side : {left ? Side::Left : Side::Right, left ? Side::Right : Side::Left}) {
        if (heldIn(side)) continue;
        hold(*item, side);
        item->_myInfo.params.set("leftHand", side == Side::Left);
        LifeTool::saveData(*item);
        soundEffect::playEffect("sfx26100009");
        return Answer::Handled;
    }
    return Answer::Refused;
}

void Role::nodeTouchBegan(DynamicNode& item) {
    // Lowers the arm as soon as its item is touched; the item itself stays in the hand node until
    // something moves it.
    for (const Side side : {Side::Left, Side::Right}) {
        if (heldIn(side) == &item) _figure->setHolding(side, false);
    }
}

DynamicNode* Role::heldIn(Side side) const {
    const auto held = _figure->hand(side).childrenOf<DynamicNode>();
    return held.empty() ? nullptr : held.front();
}

void Role::hold(DynamicNode& item, Side side) {
    item.reparent(_figure->hand(side), 1);
    // The item is lowered by 0.3 of its scaled height: one 50 high at size 1 goes down by 15, so
    // the hand closes above its lower edge.
    item.scale(item._size).p(item.anchorOffset(item._size) - Vec2{0, item.ch() * item._size * kGripHeight});
    _figure->setHolding(side, true);
}

void Role::putOnHat(DynamicNode& hat) {
    // The old hat has to go first. Once the new one is a child of the head, this loop would drop
    // it as well.
    for (DynamicNode* worn : head().childrenOf<DynamicNode>()) {
        if (!worn->is("d_hat")) continue;
        worn->lift();
        worn->placeFloor();
    }
    hat.reparent(head(), kHatZ);
    hat.scale(hat._size).p(Vec2{head().cw() / 2, head().ch() - kHatDepth} + hat.anchorOffset(hat._size));
}

void Role::roleNodeFall() {
    for (const Side side : {Side::Left, Side::Right}) {
        // Runs until the hand is empty, so it relies on the item leaving the hand when it is
        // lifted and placed.
        while (DynamicNode* item = heldIn(side)) {
            item->lift();
            item->placeFloor();
        }
    }
}

void Role::insertTakeNode(Node& node) {
    // Keeps a node from being listed twice, and clears out entries whose node is gone.
    removeTakeNode(node);
    _takeNodeTab.emplace_back(node);
}

void Role::removeTakeNode(const Node& node) {
    std::erase_if(_takeNodeTab, [&](const Ref<Node>& taken) { return !taken || taken == &node; });
}

D_clothes* Role::getClothesNode() const {
    // The parent decides. Clothes that were moved elsewhere count as taken off even while _clothes
    // still refers to them.
    return _clothes && _clothes->parent() == this ? _clothes.get() : nullptr;
}

void Role::wear(D_clothes& clothes) {
    _clothes = clothes;
    clothes.reparent(*this);
    // The item itself is hidden because the figure draws the outfit. roleInitHair comes last, as
    // it finds the clothes through their new parent.
    clothes.hide().scale(clothes._size).p(cw() / 2, ch() / 4);
    roleInitHair();
}

void Role::setClothesNode(D_clothes& clothes) {
    wear(clothes);
    LifeTool::saveData(clothes);
}

Answer Role::changeInto(D_clothes& clothes) {
    // The old clothes must drop before wear points _clothes at the new ones, or they would stay
    // behind as a hidden child.
    fallBodyNode();
    setClothesNode(clothes);
    loadChangeParticle();
    soundEffect::playEffect("sfx26100008");
    // Changing clothes does not wake a sleeping role.
    if (_figure->face() != Face::Asleep) play_happy();
    return Answer::Handled;
}

void Role::fallBodyNode() {
    D_clothes* clothes = getClothesNode();
    if (!clothes) return;
    clothes->show();
    clothes->_ignoreTouch = false;
    clothes->lift();
    // Beside the role, where they can be seen.
    const Vec2 feet = LifeTool::rootNode().toLocal(worldpoint());
    // For a role 130 wide this is 91 to the right of its feet and 15 below them. After the move
    // the clothes have another parent, so roleInitHair shows the underwear.
    clothes->placeFloor(feet + Vec2{cw() * 0.7, -kReach});
    roleInitHair();
}

void Role::loadChangeParticle() {
    Tool::createParticle("huanzhuang1", *this).p(centre()).z(10);
}

void Role::roleInitHair() {
    const D_clothes* clothes = getClothesNode();
    _figure->setOutfit(clothes ? clothes->_tag : kUnderwearTag);
}

} // namespace host
