#include "kelvora/app/hospital/node/helpers/S_putNode.hpp"

#include "host/life/LifeTool.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kUsualSize{100, 100};

} // namespace

S_putNode::S_putNode(const Params& params) : StaticNode(params), _side(params.text("tag")) {
    _categoryName = "s_putNode";
    contentSize(params.size("size", kUsualSize));
}

Answer S_putNode::staticJudgeNode(Movable& node) {
    if (_side == "left") {
        placeNodeSide1(node);
    } else if (_side == "right") {
        placeNodeSide2(node);
    } else {
        placeNodeSide3(node);
    }
    return Answer::Beside;
}

void S_putNode::placeNodeSide3(Movable& node) const {
    // By where it was let go: its floor point has already been moved out from behind the partition.
    LifeTool::rootNode().toLocal(node.worldpoint()).x < _position.x ? placeNodeSide1(node) : placeNodeSide2(node);
}

void S_putNode::placeBeside(Movable& node, double direction) const {
    const double middle = _position.x + direction * (cw() + node.cw() * node._size) / 2;
    node.placeFloor(Vec2{middle + node.anchorOffset(node._size).x, LifeTool::getFloorPoint(node).y});
}

} // namespace kelvora::hospital
