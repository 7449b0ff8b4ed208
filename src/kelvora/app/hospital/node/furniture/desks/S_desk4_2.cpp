/*
 * Takes items let go over the desk and above y 90 onto its single top, and refuses the rest. Fixed
 * placing is left to handToCabinet.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk4_2.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kLowestDrop = 90;
constexpr RectZone kTop{33, 236, 100, 140};

} // namespace

S_desk4_2::S_desk4_2(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk4_2";
    _imgName = "hospital/3/static/desk/2/1.png";
}

Answer S_desk4_2::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    // The height test is strict: a drop at y 90 is refused, one at 91 can pass.
    if (node.isCart() || !node.isItem() || drop.y <= kLowestDrop || !drop.isOver()) return Answer::Refused;
    return drop.into(kTop).place();
}

void S_desk4_2::placeFixPos(Movable& node) {
    handToCabinet(node);
}

} // namespace kelvora::hospital
