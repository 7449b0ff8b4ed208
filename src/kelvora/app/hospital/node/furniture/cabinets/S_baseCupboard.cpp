/*
 * Decides whether a dropped item goes into a tall cabinet, and where it comes to lie. The
 * subclass's shelves are asked first, and what they refuse is tried on the two lower cupboards:
 * `cycleDetect` picks one and `detectPutPos` checks the size and stows the item. When the floor is
 * built, `initData` applies the same shrinking and stacking rules to what is already inside.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_baseCupboard.hpp"

#include "host/items/household/D_medicalbox.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kBox{319, 345};
constexpr double kLeftInset = 8;
constexpr double kDeepest = 10;

constexpr double kShrinksBelow = 90;
constexpr double kLargeSide = 100;
constexpr double kShrunk = 0.75;

/// An opened first-aid case goes in however far its lid and its contents stick out.
bool alwaysFits(const Movable& node) {
    const auto* box = dynamic_cast<const D_medicalbox*>(&node);
    return box && box->_openTag == D_medicalbox::Open;
}

} // namespace

void S_baseCupboard::loadOther() {
    contentSize(kBox);
}

void S_baseCupboard::initData() {
    stowContents(*this);
    for (Movable* node : childrenOf<Movable>()) {
        if (const auto size = getPutSize(*node, footY(*node))) node->scale(*size);
    }
}

Answer S_baseCupboard::staticJudgeNode(Movable& node, std::optional<int> cupboard) {
    if (!node.isItem()) return Answer::Refused;
    const Drop drop(*this, node, DropBox::Whole);
    // A door names its cupboard, and then the shelves are passed over.
    if (!cupboard) {
        if (const Answer answer = judgeShelves(drop, node); answer != Answer::Refused) return answer;
    }
    const auto reached = cycleDetect(drop, cupboard);
    return reached ? detectPutPos(*reached, drop, node) : Answer::Refused;
}

std::optional<int> S_baseCupboard::cycleDetect(const Drop& drop, std::optional<int> cupboard) {
    if (drop.y <= 0) return {};
    const Rect box{drop.x - drop.w / 2, drop.y, drop.w, drop.h};
    std::vector<int> candidates;
    for (const int number : {1, 2}) {
        // Without a number both cupboards pass this test; with 2 only the second does. Numbers
        // count from 1, the table from 0.
        if (cupboard.value_or(number) == number && box.overlaps(_rectTbl3.at(number - 1))) candidates.push_back(number);
    }
    if (candidates.size() < 2) return candidates.empty() ? std::nullopt : std::optional(candidates.front());
    const auto distance = [&](int number) { return (_rectTbl3.at(number - 1).centre() - drop.point()).length(); };
    return detectIndex(distance(1), distance(2));
}

int S_baseCupboard::detectIndex(double toFirst, double toSecond) {
    return toSecond < toFirst ? 2 : 1;
}

std::optional<double> S_baseCupboard::getPutSize(const Movable& node, double y) {
    // A node of 120 by 60 with its bottom at 33 shrinks to 0.75 of its `_size`. One of 99 by 99
    // keeps its scale, as does any node at 90 or higher.
    if (y >= kShrinksBelow || std::max(node.cw(), node.ch()) < kLargeSide) return {};
    return kShrunk * node._size;
}

Answer S_baseCupboard::detectPutPos(int cupboard, Drop drop, Movable& node) {
    const Rect& room = _rectTbl3.at(cupboard - 1);
    // Judged where it will lie, as it is when the floor is built again, however high it was let go; only measured
    // smaller, so that a node which is refused goes on as it came.
    const auto size = getPutSize(node, room.y);
    if (size) {
        drop.w *= kShrunk;
        drop.h *= kShrunk;
    }
    if ((drop.w > room.w || drop.h > room.h) && !alwaysFits(node)) return Answer::Refused;

    // A drop 95 high in a room 100 high may lie up to 5 above the room's bottom. The lower bound
    // of 0 serves an opened case that is taller than the room.
    const double depth = std::clamp(room.h - drop.h, 0.0, kDeepest);
    drop.into(RectZone{room.x + kLeftInset, room.right(), room.y, room.y + depth});
    return stow(drop, node, {.high = kSettleHeight, .size = size});
}

} // namespace kelvora::hospital
