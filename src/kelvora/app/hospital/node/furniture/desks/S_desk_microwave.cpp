/*
 * Lays small items on the sideboard's top and has LifeTool::placeNodeSide find a place for all
 * other nodes.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk_microwave.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/DeskRules.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kSize{300, 140};
constexpr double kPictureY = 50;
constexpr Size kLimit{200, 200};
constexpr RectZone kTop{0, kSize.w, 70, 130};
constexpr double kHighestRefused = 120;

} // namespace

S_desk_microwave::S_desk_microwave(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk_microwave";
}

void S_desk_microwave::onRender() {
    StaticNode::onRender();
    contentSize(kSize);
    D::img("hospital/4/static/desk_microwave.png").to(*this, -1).p(cw() / 2, kPictureY);
}

Answer S_desk_microwave::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    // A low drop is enough: anything above y 0 counts, and the zone decides the final height.
    if (isSmallItem(node, drop, kLimit) && drop.y > 0) return drop.into(kTop).place();
    // Capped before the node is handed on: a y of 300 becomes 120, while 80 stays as it is.
    node.py(std::min(node.py(), kHighestRefused));
    return LifeTool::placeNodeSide(*this, node);
}

} // namespace kelvora::hospital
