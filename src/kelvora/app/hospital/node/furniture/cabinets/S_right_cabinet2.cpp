/*
 * Draws a rack with two railings and stows what is dropped on it. Drops above 100 go to the upper
 * level whatever their height; those above -30 go to the lower one if they are less than 150 high.
 * The rest are refused, as is anything over 100 wide.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet2.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kBox{140, 600};
constexpr std::array<Vec2, 2> kRailings{{{65, 4}, {65, 128}}};

constexpr double kWidest = 100;
constexpr double kLowestDrop = -30;
constexpr double kUpperFrom = 100;
constexpr double kTooTallBelow = 150;
constexpr double kSettleHeight = 2;

} // namespace

S_right_cabinet2::S_right_cabinet2(const Params& params) : StaticNode(params) {
    _categoryName = "s_right_cabinet2";
}

void S_right_cabinet2::loadOther() {
    contentSize(kBox);
    fitPicture(*this, "hospital/4/static/right_cabinet2_back.png", kByFoot, {kRailings[0].x, -6}, -1);
    for (const Vec2 foot : kRailings)
        fitPicture(*this, "hospital/4/static/right_cabinet2_mask.png", kByFoot, foot, kCabinetFrontDepth);
}

void S_right_cabinet2::initData() {
    stowContents(*this);
}

Answer S_right_cabinet2::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    if (drop.w > kWidest || drop.x < 0 || drop.x > cw()) return Answer::Refused;

    // A node of the greatest width, 100, gives 140 - 50 - 20 = 70, just the lower level's left
    // bound, so a larger kWidest would turn that range inside out.
    const double right = cw() - drop.w / 2 - 20;
    if (drop.y > kUpperFrom) {
        drop.limit(55, right, 150, 160);
    } else if (drop.y > kLowestDrop && drop.h < kTooTallBelow) {
        drop.limit(70, right, 10, 15);
    } else {
        return Answer::Refused;
    }
    return stow(drop, node, {.high = kSettleHeight});
}

} // namespace kelvora::hospital
