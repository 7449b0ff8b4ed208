/*
 * Sorts dropped things onto two boards by the height of the release. Each board has its own front
 * edge, and the upper one its own depth range too, which starts far above the depth of the board's
 * picture. The lower board hands its things to stow, the upper places them directly.
 */
#include "kelvora/app/hospital/node/furniture/shelves/S_plate_board.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

constexpr int kLower = 1;
constexpr int kUpper = 2;
constexpr double kWidest = 100;
constexpr double kLowestForUpper = 45;
constexpr double kLowerHeightLimit = 80;
constexpr double kLeft = 20;
constexpr double kRightMargin = 10;
constexpr double kLowerFront = 20;
constexpr double kUpperFront = 75;
constexpr double kBoardDepth = 10;
constexpr double kSettle = 5;
/// The upper board, from the table's bottom centre.
constexpr Vec2 kBoardOffset{13, 53};
constexpr double kBoardZ = 999;
constexpr double kUpperZ = 2999;

} // namespace

S_plate_board::S_plate_board(const Params& params) : StaticNode(params) {
    _categoryName = "s_plate_board";
    _imgName = "hospital/5/static/platetable/1.png";
    _ignoreTouch = true;
}

void S_plate_board::loadOther() {
    D::img("hospital/5/static/platetable/board.png")
        .to(*this, kBoardZ)
        .anchor(0.5, 0)
        .p(Vec2{cw() / 2, 0} + kBoardOffset);
}

void S_plate_board::initData() {
    stowContents(*this);
}

std::optional<double> S_plate_board::getZorByIndex(int index, Vec2 pos) {
    return index == kUpper ? std::optional(kUpperZ + floorDepth(pos.y)) : std::nullopt;
}

Answer S_plate_board::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    if (node.isRole() || drop.w > kWidest || drop.x < 0 || drop.x > cw()) return Answer::Refused;
    const int board = drop.y < kLowestForUpper ? kLower : kUpper;
    // Only the lower board limits height, to under 80, as the upper one is above it. A release at
    // 44 is judged for the lower board, one at 45 for the upper.
    if (board == kLower && (drop.y <= 0 || drop.h >= kLowerHeightLimit)) return Answer::Refused;

    const double front = board == kLower ? kLowerFront : kUpperFront;
    // Must come before the landing is worked out, since the depth is taken from the point inside
    // the zone. The lower zone runs from 20 to 30, the upper from 75 to 85.
    drop.into(RectZone{kLeft, cw() - kRightMargin, front, front + kBoardDepth});
    const Landing landing{.z = getZorByIndex(board, drop.point()), .high = kSettle};
    return board == kLower ? stow(drop, node, landing) : drop.place(landing);
}

void S_plate_board::nodeTouchBegan(DynamicNode& item) {
    // Done for each touched item, whichever board it stood on.
    Tool::cascadeSetIgnoreDetect(item, false);
}

} // namespace kelvora::hospital
