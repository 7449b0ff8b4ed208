/*
 * Runs a ring of slats over a fixed row of joints. The control box calls controlEvent, which
 * starts a cycle of moveLines, a delay of one step and wrapLines. _lines is kept in joint order,
 * so an index names both a slat and its joint. A second cycle runs on every frame, whether the
 * chain moves or not: it sets the carriers to the markers on their slats and tells each one
 * whether it is out of sight. Carriers report new dishes back through serve.
 */
#include "kelvora/app/hospital/node/kitchen/S_conveyor_belt.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_button.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_empty.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/5/static/conveyor/";

struct Joint {
    Vec2 point;
    double angle;
    double scaleX;
};

/// The first two joints share a point, and so do the last two: there a slat waits in its chute for one step.
constexpr Joint _lineInfo[] = {
    {{145, 320}, 0, 1},      {{145, 320}, 0, 1},      {{140, 290}, 0, 1},      {{135, 260}, 0, 1},
    {{126.3, 230}, 0, 1},    {{116, 200}, 0, 1},      {{105, 170}, 0, 1.1},    {{105, 160}, -20, 1.5},
    {{115, 165}, -45, 1.4},  {{145, 160}, -70, 1},    {{205, 160}, -70, 1},    {{265, 160}, -70, 1},
    {{325, 160}, -70, 1},    {{385, 160}, -70, 1},    {{445, 160}, -70, 1},    {{505, 160}, -70, 1},
    {{565, 160}, -70, 1},    {{625, 160}, -70, 1},    {{685, 160}, -70, 1},    {{745, 160}, -70, 1},
    {{775, 162}, -115, 1},   {{780, 165}, -145, 1.3}, {{795, 170}, -180, 1.1}, {{795, 200}, -180, 1.1},
    {{795, 230}, -180, 1.1}, {{795, 260}, -180, 1.1}, {{795, 290}, -180, 1.1}, {{795, 320}, -180, 1.1},
    {{795, 320}, -180, 1.1},
};
constexpr int _lineNum = std::size(_lineInfo);
/// The seconds of one step.
constexpr double _speed = 0.8;

constexpr Vec2 kBedCentre{439.3, 176};
constexpr Vec2 kControlBox{430, 20};
constexpr Vec2 kUnderMarker{0, -20};
constexpr double kEntryX = 99;
constexpr double kExitX = 832;
constexpr double kChuteBottom = 242.1;
constexpr double kChuteMaskDepth = 1001;
/// Only at the right-hand end does a carrier rise above this.
constexpr double kOutOfSight = 300;

constexpr double kEndStretch = 150;
constexpr double kLowestRoleDrop = 50;
constexpr double kRoleY = 150;
constexpr double kBabyLift = 20;
// Lower than the bed at -2 and the slats at -1, so that a role is behind both.
constexpr double kRoleDepth = -999;
constexpr double kWidestItem = 200;

/// A carrier that is inside a chute is behind its mask.
double getNodeZor(double y) {
    // At y 300 this is 943.1, less than the mask's 1001; at y 140 it is 1103.1, in front of it.
    // The two are equal at y 242.1, where the chute's pictures begin.
    return kChuteMaskDepth + kChuteBottom - y;
}

} // namespace

S_conveyor_belt::S_conveyor_belt(const Params& params) : StaticNode(params) {
    _categoryName = "s_conveyor_belt";
    _imgName = kFolder + "master.png";
    _canPlaceRole = true;
    _ignoreTouch = true;
}

void S_conveyor_belt::loadOther() {
    mainLayer()._conveyor = *this;
    loadChutes();
    loadLines();
    // Loaded last, because its initData drives controlEvent, and moveLines needs _lines to be
    // complete.
    LifeTool::loadUI<S_conveyor_button>({{"position", kControlBox}}, *this);
}

void S_conveyor_belt::loadChutes() {
    D::img(kFolder + "bg.png").to(*this, -2).p(kBedCentre);
    for (const auto& [name, x] : {std::pair{"enter", kEntryX}, std::pair{"exit", kExitX}}) {
        D::img(kFolder + name + ".png").to(*this).anchor(0.5, 0).p(x, kChuteBottom);
        D::img(kFolder + name + "mask.png").to(*this, kChuteMaskDepth).anchor(0.5, 0).p(x, kChuteBottom);
    }
}

void S_conveyor_belt::loadLines() {
    for (int index = 0; index < _lineNum; ++index) {
        const Joint& joint = _lineInfo[index];
        Sprite& slat = D::img(kFolder + "line.png").to(*this, -1);
        slat.anchor(1, 0.5).p(joint.point).rotate(joint.angle).scaleX(joint.scaleX);
        _lines.push_back({slat});
        // Even indexes carry: 0, 2 and so on up to 28, which makes 15 carriers.
        if (index % 2 != 0) continue;

        // The marker is a child of the slat and so moves and turns with it. The carrier is a child
        // of the belt and takes over only the position, which keeps its dish upright.
        Node& marker = make<Node>().to(slat).p(slat.cw() / 2, 0).hide();
        const Vec2 place = carrierPoint(marker);
        auto& carrier = LifeTool::loadUI<S_conveyor_empty>({{"position", place}, {"z", getNodeZor(place.y)}}, *this);
        carrier._helpNode = marker;
        // One that starts in the exit chute must not clear away what it was saved with.
        carrier.setIsActiveNode(place.y <= kOutOfSight);
        carrier.updateNodeData();
        _empties.emplace_back(carrier);
    }
}

void S_conveyor_belt::serve(DynamicNode& dish) {
    // References to nodes that are gone test as null, and are dropped before the new ones are
    // added.
    for (auto* list : {&_foods, &_plates}) std::erase_if(*list, [](const Ref<DynamicNode>& item) { return !item; });
    _plates.emplace_back(dish);
    for (DynamicNode* food : dish.childrenOf<DynamicNode>()) _foods.emplace_back(food);
}

// The chain

void S_conveyor_belt::controlEvent(int index) {
    // Both have to stop: the cycle would start further steps, and the slats' own actions would
    // still finish the current one.
    _lineMoveSch.stop();
    for (Slat& slat : _lines) slat._lineMoveAct.stop();
    if (index == Stop) return;
    // Any key but Stop and Left means right. A stop in mid-step leaves the indexes unchanged, so
    // slat 5, halted on its way to joint 6, goes on to 6, or back to 4 with Left, in the time of a
    // full step.
    _dir = index == Left ? -1 : 1;
    lineMoveActEvent();
}

void S_conveyor_belt::lineMoveActEvent() {
    _lineMoveSch = cycle({A::fn([this] { moveLines(); }), A::delay(_speed), A::fn([this] { wrapLines(); })});
}

void S_conveyor_belt::moveLines() {
    // Leaving out both ends keeps index + _dir inside the table. Towards the right, slat 27 moves
    // to joint 28, while slat 0 waits at a point that joint 1 shares.
    for (int index = 1; index < _lineNum - 1; ++index) {
        const Joint& next = _lineInfo[index + _dir];
        Slat& slat = _lines[index];
        slat._lineMoveAct.replace(slat.picture->one(A::union_(
            {A::moveTo(_speed, next.point), A::scaleTo(_speed, next.scaleX, 1), A::rotateTo(_speed, next.angle)})));
    }
}

void S_conveyor_belt::wrapLines() {
    // Towards the right, the last slat becomes the first and the others go up by one index, which
    // matches the joints that they have just reached: 27 becomes 28, and 28 becomes 0.
    std::rotate(_lines.begin(), _dir > 0 ? _lines.end() - 1 : _lines.begin() + 1, _lines.end());
    const int end = _dir > 0 ? 0 : _lineNum - 1;
    const Joint& joint = _lineInfo[end];
    _lines[end].picture->p(joint.point).rotate(joint.angle).scale(joint.scaleX);
}

// The carriers

void S_conveyor_belt::onStart() {
    _emptyUpdateSch.replace(cycle({A::delay(A::kFrame), A::fn([this] { emptyUpdate(); })}));
}

Vec2 S_conveyor_belt::carrierPoint(const Node& marker) const {
    // The offset is added after the transform, so it points straight down whatever the slat's
    // angle is.
    return marker.parent()->transform()(marker.point()) + kUnderMarker;
}

void S_conveyor_belt::emptyUpdate() {
    for (const Ref<S_conveyor_empty>& carrier : _empties) {
        const Vec2 place = carrierPoint(*carrier->_helpNode);
        carrier->p(place).z(getNodeZor(place.y));
        place.y > kOutOfSight ? carrier->onQuitEvent() : carrier->onEnterEvent();
    }
}

// Drops

Rect S_conveyor_belt::getInteractiveBox() const {
    return tallerBox(3);
}

Answer S_conveyor_belt::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    if (node.isRole() && drop.y > kLowestRoleDrop && drop.x > kEndStretch && drop.x < cw() - kEndStretch) {
        const double y = kRoleY + (node.is("baby") ? kBabyLift : 0);
        // The position was judged with the Interactive box, but the zone is applied with the width
        // of the Whole one. Both y values of the zone are equal: 150, or 170 for a baby.
        drop.w = Drop(*this, node, DropBox::Whole).w;
        return drop.into(RectZone{kEndStretch, cw() - kEndStretch, y, y}).place({.z = kRoleDepth, .high = 5});
    }
    // Roles released outside the inner stretch get here too.
    return drop.w > kWidestItem ? placeFloor(node) : Answer::Refused;
}

} // namespace kelvora::hospital
