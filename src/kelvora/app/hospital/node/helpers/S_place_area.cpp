/*
 * Accepts items, except carts, that are released over the table and above its base line, and puts
 * them into a strip 20 deep.
 */
#include "kelvora/app/hospital/node/helpers/S_place_area.hpp"

#include "host/life/Drop.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kDepth = 20;

} // namespace

// The size is read here, but applied only in loadOther.
S_place_area::S_place_area(const Params& params) : StaticNode(params), _contentSize(params.size("contentSize")) {
    _categoryName = "s_place_area";
}

Answer S_place_area::staticJudgeNode(Movable& node) {
    if (!node.isItem() || node.isCart()) return Answer::Refused;
    Drop drop(*this, node, DropBox::Own);
    if (!drop.isOver() || drop.y <= 0) return Answer::Refused;
    return drop.into(RectZone{0, cw(), 0, kDepth}).place();
}

} // namespace kelvora::hospital
