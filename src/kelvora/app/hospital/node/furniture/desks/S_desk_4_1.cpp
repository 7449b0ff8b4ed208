#include "kelvora/app/hospital/node/furniture/desks/S_desk_4_1.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kLimit{140, 140};
constexpr std::array<Vec2, 6> kPlecePos{
    {{38.96, 132.07}, {116.77, 135.10}, {154.15, 101.26}, {119.99, 73.55}, {61.01, 70.32}, {10.75, 88.34}}};

} // namespace

S_desk_4_1::S_desk_4_1(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk_4_1";
    _imgName = "hospital/4/static/desk.png";
}

Answer S_desk_4_1::staticJudgeNode(Movable& node) {
    if (node.isRole()) return Answer::Refused;
    const Drop drop(*this, node, DropBox::Own);
    return isSmallItem(node, drop, kLimit) && drop.isIn(kPlecePos) ? drop.place() : placeFloor(node);
}

} // namespace kelvora::hospital
