/*
 * Settles dropped nodes on one of two levels, chosen by the height of the drop: above 70 the
 * upper, from there down to -10 the lower, which bars anything 72 or taller. Nodes wider than 150,
 * or released to the left or right of the cabinet, are refused before the level is looked at.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_hospital_cabinet.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kWidest = 150;
constexpr double kLowestDrop = -10;
constexpr double kUpperFrom = 70;
constexpr double kTooTallBelow = 72;
constexpr double kSettleHeight = 2;
constexpr double kCatchFactor = 8;

} // namespace

S_hospital_cabinet::S_hospital_cabinet(const Params& params) : StaticNode(params) {
    _categoryName = "s_hospital_cabinet";
    _imgName = "hospital/4/static/hospital_cabinet/1.png";
}

void S_hospital_cabinet::loadOther() {
    fitPicture(*this, "hospital/4/static/hospital_cabinet/mask.png", kByFoot, {cw() / 2, 0}, kCabinetFrontDepth);
}

void S_hospital_cabinet::initData() {
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        if (footY(*item) < kUpperFrom) Tool::cascadeSetIgnoreDetect(*item);
    }
}

Answer S_hospital_cabinet::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    if (drop.w > kWidest || drop.x < 0 || drop.x > cw()) return Answer::Refused;

    // Half the width comes off so that the node's right edge is held, not its middle: a node 60
    // wide dropped high keeps its middle between 30 and cw() - 60.
    const double right = cw() - drop.w / 2;
    if (drop.y > kUpperFrom) {
        drop.limit(30, right - 30, 100, 110);
    } else if (drop.y > kLowestDrop && drop.h < kTooTallBelow) {
        drop.limit(45, right - 50, 10, 15);
    } else {
        return Answer::Refused;
    }
    return stow(drop, node, {.high = kSettleHeight});
}

Rect S_hospital_cabinet::getInteractiveBox() const {
    return tallerBox(kCatchFactor);
}

} // namespace kelvora::hospital
