/*
 * Answers each drop by setting the node on the floor to one side of the partition, with its floor
 * height kept.
 */
#include "kelvora/app/hospital/node/helpers/S_putNode.hpp"

#include "host/life/LifeTool.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kUsualSize{100, 100};

} // namespace

S_putNode::S_putNode(const Params& params)
    : StaticNode(params), _side(params.text("tag")), _sizeRecord(params.size("size", kUsualSize)) {
    _categoryName = "s_putNode";
}

void S_putNode::onRender() {
    StaticNode::onRender();
    // Set after the base class has rendered, so that the layout's size has the last word here.
    contentSize(_sizeRecord);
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
    // At equal x the node goes to the right.
    LifeTool::getFloorPoint(node).x < _position.x ? placeNodeSide1(node) : placeNodeSide2(node);
}

void S_putNode::placeBeside(Movable& node, double direction) const {
    // Half of both widths apart, the edges just touch: a partition 100 wide and a node of 60 at
    // scale 0.5 give (100 + 30) / 2 = 65 from _position.x.
    const double middle = _position.x + direction * (cw() + node.cw() * node._size) / 2;
    node.placeFloor(Vec2{middle + node.anchorOffset(node._size).x, LifeTool::getFloorPoint(node).y});
}

} // namespace kelvora::hospital
