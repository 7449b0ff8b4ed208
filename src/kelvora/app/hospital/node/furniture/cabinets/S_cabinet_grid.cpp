/*
 * Takes props dropped into one cabinet compartment and lays them in an upper or a lower zone. A
 * drop is measured, refused if it does not fit, given a zone by its height and stowed at a depth
 * that shrinks as y grows, so that lower things are drawn in front. initData gives the children
 * present at the start the same depths and lean, so the two paths have to change together.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet_grid.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kBox{110, 250};
constexpr Vec2 kBoardPos{63, 131.8};
constexpr Vec2 kRailPos{59, 190};
constexpr double kFittingDepth = 500;
constexpr double kBoardPriority = -9997;
constexpr double kRailPriority = -9998;

constexpr double kTooWide = 100;
constexpr double kUpperFrom = 118;
constexpr double kTooTallUpstairs = 90;
constexpr double kTallestUnderBoard = 100;
// Left, right, bottom and top.
constexpr RectZone kUpper{-5, 100, 130, 135};
constexpr RectZone kLower{-5, 100, 5, 20};
constexpr double kUpperDepth = 1000;
constexpr double kLowerDepth = 500;

/// Bats and trophies lean to the right, and so keep further to the left.
constexpr double kLeanAngle = 10;
constexpr double kLeanLeft = 5;

// Doubles as the test for leaning: an empty result means that the thing stays upright. The bound
// is for its right edge, not its middle.
std::optional<double> leaningRightBound(const Movable& node) {
    if (node.is("d_baseball_bat")) return 80;
    if (node.is("d_trophy")) return 60;
    return {};
}

} // namespace

S_cabinet_grid::S_cabinet_grid(const Params& params)
    : StaticNode(params), _type(params.integer("type", 1)), _doorIndex(params.integer("doorIndex")) {
    _categoryName = "s_cabinet_grid";
    _ignoreTouch = true;
}

void S_cabinet_grid::loadOther() {
    contentSize(kBox);
    if (_tag == Board) fitPicture(*this, "hospital/3/static/cabinet/shelf.png", kByCentre, kBoardPos, kFittingDepth);
    if (_tag == Rail) fitPicture(*this, "hospital/3/static/cabinet/hanger.png", kByCentre, kRailPos, kFittingDepth);
}

void S_cabinet_grid::initData() {
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        const double y = footY(*item);
        // In type 1 a foot at 130 gives 1000 - 130 = 870, in front of the board at 500; a foot at
        // 10 gives 490, just behind it.
        item->z((isUpstairs(y) ? kUpperDepth : kLowerDepth) - y);
        if (leaningRightBound(*item)) item->rotate(kLeanAngle);
        Tool::cascadeSetIgnoreDetect(*item);
    }
}

bool S_cabinet_grid::isUpstairs(double y) const {
    return _type == 1 && y > kUpperFrom && y < kBox.h;
}

Answer S_cabinet_grid::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    if (drop.w >= kTooWide || drop.x >= kBox.w || drop.y <= 0) return Answer::Refused;
    // Something 95 high released at 150 goes to the lower zone, being too tall for the upper. At
    // 110 high a board refuses it, while a rail still lets it hang below.
    const bool upstairs = isUpstairs(drop.y) && drop.h < kTooTallUpstairs;
    if (!upstairs && _tag == Board && drop.h > kTallestUnderBoard) return Answer::Refused;

    drop.into(upstairs ? kUpper : kLower);
    if (const auto right = leaningRightBound(node)) {
        // Half the width comes off both bounds: a bat 30 wide keeps its x between 20 and 65.
        drop.limit(kLeanLeft + drop.w / 2, *right - drop.w / 2, {}, {});
        node.rotate(kLeanAngle);
    }
    return stow(drop, node, {.z = (upstairs ? kUpperDepth : kLowerDepth) - drop.y});
}

NodePriority S_cabinet_grid::getNodePriority() const {
    return {_tag == Board ? kBoardPriority : kRailPriority, arrival()};
}

} // namespace kelvora::hospital
