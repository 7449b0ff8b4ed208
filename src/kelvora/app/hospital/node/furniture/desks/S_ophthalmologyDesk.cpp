/*
 * Refuses characters and oversized things, then gives a drop to the first part of the top whose
 * reach it passes.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_ophthalmologyDesk.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kLargest{150, 200};
constexpr double kRightMargin = 10;
constexpr double kSettle = 5;

/// A part of the top, which takes the drops to the right of and above `reach`.
struct Top {
    Vec2 reach;
    double left, front, back;
};

// The order matters, because the second reach covers the first one's drops as well. (200, 250)
// passes both and goes to the back part, (200, 100) goes to the second, and (100, 100) passes
// neither and is refused.
constexpr std::array<Top, 2> kTops{{{{50, 230}, 120, 240, 270}, {{180, 20}, 200, 60, 240}}};

} // namespace

S_ophthalmologyDesk::S_ophthalmologyDesk(const Params& params) : StaticNode(params) {
    _categoryName = "s_ophthalmologyDesk";
    _imgName = "hospital/2/static/desk/1.png";
}

Answer S_ophthalmologyDesk::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    if (node.isRole() || drop.w > kLargest.w || drop.h > kLargest.h) return Answer::Refused;
    for (const Top& top : kTops) {
        if (drop.x <= top.reach.x || drop.y <= top.reach.y) continue;
        return drop.into(RectZone{top.left, cw() - kRightMargin, top.front, top.back}).place({.high = kSettle});
    }
    return Answer::Refused;
}

} // namespace kelvora::hospital
