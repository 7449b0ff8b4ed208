#include "kelvora/app/hospital/node/furniture/desks/S_desk_4_tv.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kLimit{140, 140};
constexpr std::array<Vec2, 6> kPlecePos{
    {{62.94, 105.25}, {84.87, 142.64}, {136.86, 145.63}, {117.94, 91.54}, {63.43, 44.09}, {13.43, 75.70}}};

} // namespace

S_desk_4_tv::S_desk_4_tv(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk_4_tv";
    _imgName = "hospital/4/static/desk_tv.png";
}

Answer S_desk_4_tv::staticJudgeNode(Movable& node) {
    const Drop drop(*this, node, DropBox::Own);
    return isSmallItem(node, drop, kLimit) && drop.isIn(kPlecePos) ? drop.place() : Answer::Refused;
}

} // namespace kelvora::hospital
