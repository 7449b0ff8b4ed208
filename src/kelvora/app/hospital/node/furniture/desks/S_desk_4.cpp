/*
 * Lets items narrower than 150 stay where they are dropped inside a fixed outline, and moves other
 * accepted drops to within limits on the top.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk_4.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

/// The console at the right end is no place for things.
constexpr double kConsoleWidth = 70;
constexpr Vec2 kShadow{174, 23};
constexpr double kLowestDrop = 50;
constexpr double kWidthLimit = 150;
constexpr double kLeft = 40;
constexpr double kRightMargin = 80;
constexpr double kFront = 80;
constexpr double kBack = 115;

} // namespace

S_desk_4::S_desk_4(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk_4";
    _imgName = "hospital/2/static/ct/desk1.png";
}

void S_desk_4::onRender() {
    StaticNode::onRender();
    // Narrowed after the base class has rendered. The drop limits below use cw(), so they count
    // from this smaller width.
    contentSize({cw() - kConsoleWidth, ch()});
    D::img("hospital/2/static/ct/desk_shadow.png").to(*this, -1).p(kShadow);
}

Answer S_desk_4::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    if (!node.isItem() || drop.y <= kLowestDrop || drop.x <= 0 || drop.w >= kWidthLimit) return Answer::Refused;
    // The limits shift with half the thing's width: one 60 wide is kept between x 70 and cw() -
    // 50.
    if (!drop.isIn(_leftPlece, 0)) drop.limit(kLeft + drop.w / 2, cw() - kRightMargin + drop.w / 2, kFront, kBack);
    return drop.place();
}

} // namespace kelvora::hospital
