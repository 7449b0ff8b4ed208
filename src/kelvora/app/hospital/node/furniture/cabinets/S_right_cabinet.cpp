/*
 * Holds what is dropped inside, while two sliding doors decide whether it can be reached. The
 * doors enter themselves in door1 and door2, and isOpen compares where they stand. The mask over
 * the front asks isOpen at each drop: when shut it answers with letFall, when open it refuses.
 * staticJudgeNode does the placing and doesn't test the doors itself.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet.hpp"

#include "engine/base/Log.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet_door.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kBox{195, 300};
constexpr double kBackDepth = -9999;
constexpr double kCoverDepth = 10000;

constexpr Size kLargest{150, 200};
constexpr double kLowestDrop = -30;
/// On the left it is the middle of the node that is held inside, on the right its edge.
constexpr RectZone kInside{10, kBox.w - 40, 10, 20};
constexpr double kSettleHeight = 2;

} // namespace

S_right_cabinet::S_right_cabinet(const Params& params) : StaticNode(params) {
    _categoryName = "S_right_cabinet";
}

void S_right_cabinet::loadOther() {
    contentSize(kBox);
    const Vec2 foot{cw() / 2, 0};
    fitPicture(*this, "hospital/4/static/cabinet/bg.png", kByFoot, foot, kBackDepth);
    fitPicture(*this, "hospital/4/static/cabinet/frame.png", kByFoot, foot, kCabinetFrontDepth);

    _mask = LifeTool::loadUI<S_normal2>({{"position", foot}, {"z", _z + kCoverDepth}, {"contentSize", kBox}}, *this);
    _mask->_ignoreDetect = false;
    _mask->judge = [this](Movable& node) { return isOpen() ? Answer::Refused : letFall(node); };
}

void S_right_cabinet::initData() {
    if (!door1 || !door2) log::warning("the wardrobe lacks a door and stands open");
}

bool S_right_cabinet::isOpen() const {
    // After a slide each door stands at exactly 41 or 140, so a plain == tells that one is behind
    // the other. A missing door counts as open.
    return !door1 || !door2 || door1->px() == door2->px();
}

Answer S_right_cabinet::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    if (drop.x < 0 || drop.x > cw() || drop.y <= kLowestDrop) return Answer::Refused;
    if (drop.w > kLargest.w || drop.h > kLargest.h) return Answer::Refused;
    // A node 60 wide ends with its middle between 10 and 155 - 30 = 125.
    return drop.limit(kInside.left, kInside.right - drop.w / 2, kInside.bottom, kInside.top)
        .place({.high = kSettleHeight});
}

} // namespace kelvora::hospital
