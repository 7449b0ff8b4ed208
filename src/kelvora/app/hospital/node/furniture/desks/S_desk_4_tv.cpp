/*
 * Leaves a small item where it is dropped within the outline of the top. Anything else is refused,
 * not sent to the floor, so a character gets no place here either.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk_4_tv.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kLimit{140, 140};

} // namespace

S_desk_4_tv::S_desk_4_tv(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk_4_tv";
    _imgName = "hospital/4/static/desk_tv.png";
}

Answer S_desk_4_tv::staticJudgeNode(Movable& node) {
    const Drop drop(*this, node, DropBox::Own);
    return isSmallItem(node, drop, kLimit) && drop.isIn(_plecePos) ? drop.place() : Answer::Refused;
}

} // namespace kelvora::hospital
