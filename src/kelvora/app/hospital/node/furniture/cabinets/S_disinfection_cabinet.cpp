/*
 * Takes things into a lower compartment or onto its top, depending on the height at which they are
 * let go. staticJudgeNode tries the compartment first and the top after it, and both ask
 * getZorByIndex for a depth, which only the top gets. The light is a picture that loadOther sets
 * fading down and up without end.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_disinfection_cabinet.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

constexpr int kLower = 1;
constexpr int kUpper = 2;
constexpr double kWidest = 150;
constexpr double kLowestDrop = -20;
constexpr double kUpperFrom = 110;
constexpr Size kTooLargeBelow{130, 150};
constexpr double kTooTallAbove = 200;
constexpr double kSettleHeight = 5;
constexpr double kUpperDepth = 2999;
constexpr double kCatchFactor = 5;

constexpr double kLightDepth = 990;
constexpr double kDimLight = 100;
constexpr double kPulseSeconds = 0.8;

} // namespace

S_disinfection_cabinet::S_disinfection_cabinet(const Params& params) : StaticNode(params) {
    _categoryName = "s_disinfection_cabinet";
    _imgName = "hospital/2/static/disinfection_cabinet/1.png";
    _ignoreTouch = true;
}

void S_disinfection_cabinet::loadOther() {
    const Vec2 foot{cw() / 2, 0};
    fitPicture(*this, "hospital/2/static/disinfection_cabinet/mask.png", kByFoot, foot, kCabinetFrontDepth);
    // One pulse lasts 1.6 seconds: 0.8 down to an opacity of 100 and 0.8 back to full.
    fitPicture(*this, "hospital/2/static/disinfection_cabinet/3.png", kByFoot, foot, kLightDepth)
        .cycle({A::fadeTo(kPulseSeconds, kDimLight), A::fadeIn(kPulseSeconds)});
}

void S_disinfection_cabinet::initData() {
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        // Children at the front picture's depth or beyond it keep their detection.
        if (item->z() < kCabinetFrontDepth) Tool::cascadeSetIgnoreDetect(*item);
    }
}

Answer S_disinfection_cabinet::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    if (node.isRole() || drop.w > kWidest || drop.x < 0 || drop.x > cw()) return Answer::Refused;

    if (drop.y > kLowestDrop && drop.y < kUpperFrom && drop.w < kTooLargeBelow.w && drop.h < kTooLargeBelow.h) {
        drop.into(RectZone{30, cw() - 35, 10, 30});
        return stow(drop, node, {.z = getZorByIndex(kLower, drop.point()), .high = kSettleHeight});
    }
    // What is too large for the compartment is not lifted to the top: a thing 140 wide is refused
    // at y 50 but taken at y 120.
    if (drop.y < kUpperFrom || drop.h >= kTooTallAbove) return Answer::Refused;
    drop.into(RectZone{40, cw() - 50, 160, 170});
    // The depth is reckoned from the drop point moved by the node's anchor offset. The compartment
    // can pass the bare point, since its depth does not depend on it.
    const Vec2 position = drop.point() + node.anchorOffset(node._size);
    return drop.place({.z = getZorByIndex(kUpper, position), .high = kSettleHeight});
}

Rect S_disinfection_cabinet::getInteractiveBox() const {
    return tallerBox(kCatchFactor);
}

std::optional<double> S_disinfection_cabinet::getZorByIndex(int index, Vec2 position) {
    if (index != kUpper) return {};
    return kUpperDepth + floorDepth(position.y);
}

} // namespace kelvora::hospital
