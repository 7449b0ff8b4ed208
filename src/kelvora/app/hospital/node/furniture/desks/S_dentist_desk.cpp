/*
 * Gives an area without a picture of its own a slanted top that takes items up to 100 wide.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_dentist_desk.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSize{340, 800};
constexpr double kWidest = 100;
constexpr SlantedZone kTop{.rect = {245, 340, 30, 210}, .level = 250, .leftPerShift = -1.3};
/// A drop counts a little beyond the right edge.
constexpr double kReach = 350;

} // namespace

S_dentist_desk::S_dentist_desk(const Params& params) : StaticNode(params) {
    _categoryName = "s_dentist_desk";
    _ignoreTouch = true;
}

void S_dentist_desk::loadOther() {
    contentSize(kSize);
}

Answer S_dentist_desk::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    // The right limit moves with the slant: where shiftAt gives 20, drops from x 330 on are
    // refused. Neither the height nor the left side is tested.
    if (!node.isItem() || drop.w > kWidest || drop.x >= kReach - kTop.shiftAt(drop.y)) return Answer::Refused;
    return drop.into(kTop).place();
}

} // namespace kelvora::hospital
