/*
 * Takes items narrower than itself onto a slanting ledge, with no limit on their height.
 */
#include "kelvora/app/hospital/node/furniture/shelves/S_toilet_shelf.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSize{90, 200};
constexpr double kLowestDrop = 20;
// The left edge runs from x 35 at y 33 to x 3 at y 188 while the right stays at 90, so the ledge
// widens from 55 to 87.
constexpr TrapezoidZone kLedge{{{{35, 33}, {3, 188}}}, {{{90, 33}, {90, 188}}}, 28, 187};

} // namespace

S_toilet_shelf::S_toilet_shelf(const Params& params) : StaticNode(params) {
    _categoryName = "s_toilet_shelf";
    contentSize(kSize);
}

Answer S_toilet_shelf::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    if (!node.isItem() || drop.w >= cw() || drop.y <= kLowestDrop) return Answer::Refused;
    return drop.into(kLedge).place();
}

} // namespace kelvora::hospital
