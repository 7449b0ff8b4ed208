/*
 * Stands characters and wheeled things in front of the desk and lays all other things on one of
 * its two tops. Each drop first has to fall short of the right-hand reach. The standing line is
 * measured from the root node, not from the desk.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk1_4.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kReach = 250;
constexpr double kStandLine = 90;
constexpr std::array<Vec2, 2> kRightSide{{{243, 72}, {190, 143}}};
constexpr TrapezoidZone kFrontTop{{{{77, 72}, {37, 143}}}, kRightSide, 72, 143};
constexpr TrapezoidZone kBackTop{{{{139, 153}, {118, 201}}}, kRightSide, 143, 201};
constexpr double kBackTopLeft = 118;

} // namespace

S_desk1_4::S_desk1_4(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk1_4";
    _imgName = "hospital/1/static/desk4/1.png";
}

Answer S_desk1_4::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    if (drop.x >= kReach) return Answer::Refused;
    if (node.isRole() || node.is("d_wheelchair") || node.is("d_stretcher")) {
        placeFixPos(node);
        return Answer::Handled;
    }
    // The back top takes drops above y 143 and right of x 118: (150, 160) goes there, (100, 160)
    // to the front top.
    return drop.into(drop.y > kBackTop.bottom && drop.x > kBackTopLeft ? kBackTop : kFrontTop).place();
}

void S_desk1_4::placeFixPos(Movable& node) {
    placeFixPos(node, kStandLine);
}

void S_desk1_4::placeFixPos(Movable& node, double disy) {
    // Without this the node's origin, not its feet, would land on the line.
    const double aboveFeet = node.worldpoint().y - node.getBottomY();
    const Vec2 point{node.worldpoint().x, LifeTool::rootNode().worldpoint().y + disy + aboveFeet};
    node._judgeNode = *this;
    node.worldpoint(point);
    node.placeStaticNode(point);
}

} // namespace kelvora::hospital
