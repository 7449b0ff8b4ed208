/*
 * Splits drops at x 359 into the mat on the left and the side table on the right, and refuses
 * carts and whatever fits neither. The overlays are loaded at z 2, above the desk's own picture.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk4_1.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kStep = 359;
constexpr double kLowestOnMat = 167;
constexpr RectZone kMat{170, 340, 195, 241};
constexpr RectZone kSideTable{365, 474, 72, 167};
constexpr Vec2 kNappies{125.3, 242.3};
constexpr Vec2 kMatCorner{167, 247};

} // namespace

S_desk4_1::S_desk4_1(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk4_1";
    _imgName = "hospital/3/static/desk/1/1.png";
}

void S_desk4_1::loadOther() {
    D::img("hospital/3/static/desk/1/2.png").to(*this, 2).anchor(0, 1).p(0, ch());
    D::img("hospital/3/static/desk/1/4.png").to(*this, 2).anchor(0.5, 0).p(kNappies);
    D::img("hospital/3/static/desk/1/5.png").to(*this, 2).anchor(0, 1).p(kMatCorner);
}

Answer S_desk4_1::staticJudgeNode(Movable& node) {
    if (node.isCart()) return Answer::Refused;
    Drop drop(*this, node, DropBox::Own);
    const bool item = node.isItem() && drop.isOver();
    // A baby need not be an item nor pass isOver(), but it can only go on the mat. A drop at
    // exactly x 359 matches neither side and is refused.
    if ((item || node.is("baby")) && drop.x < kStep && drop.y > kLowestOnMat) return drop.into(kMat).place();
    if (item && drop.x > kStep && drop.y > kSideTable.bottom) return drop.into(kSideTable).place();
    return Answer::Refused;
}

} // namespace kelvora::hospital
