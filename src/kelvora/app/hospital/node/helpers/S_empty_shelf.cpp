/*
 * Gives an undrawn shelf its size and landing depth from a table, chosen by tag, and takes items
 * that fit.
 */
#include "kelvora/app/hospital/node/helpers/S_empty_shelf.hpp"

#include "host/life/Drop.hpp"

namespace kelvora::hospital {
namespace {

struct Board {
    Size size;
    /// Things land between 0 and this.
    double depth = 0;
};

/// By tag, from 1.
constexpr std::array<Board, 9> kBoards{{
    {{100, 130}},
    {{45, 150}},
    {{80, 100}},
    {{90, 60}},
    {{90, 60}},
    {{165, 88}},
    {{200, 90}, 20},
    {{60, 80}},
    {{90, 80}},
}};

constexpr double kLowestDrop = -20;
constexpr double kLeftMargin = 10;
constexpr double kRightMargin = 5;

} // namespace

S_empty_shelf::S_empty_shelf(const Params& params) : StaticNode(params) {
    _categoryName = "s_empty_shelf";
}

void S_empty_shelf::loadOther() {
    StaticNode::loadOther();
    // Tags run from 1 to 9; with any other, `at` throws std::out_of_range.
    contentSize(kBoards.at(_tag - 1).size);
}

Answer S_empty_shelf::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    // Items may be twice as wide as the board but no higher: tag 2 takes up to 90 by 150.
    if (!node.isItem() || drop.w > 2 * cw() || drop.h > ch() || drop.y <= kLowestDrop) return Answer::Refused;
    // For tag 2 the zone runs from x 10 to 40. With a depth of 0 it is a single line.
    return drop.into(RectZone{kLeftMargin, cw() - kRightMargin, 0, kBoards.at(_tag - 1).depth}).place();
}

} // namespace kelvora::hospital
