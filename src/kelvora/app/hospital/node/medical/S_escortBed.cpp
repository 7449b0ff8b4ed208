/*
 * Runs a sofa whose sliding part pulls out into a bed. `_status` decides what a drop does: a
 * standing person sits down when it is folded in and sleeps when it is folded out. A person on it
 * blocks both folding and further drops. Things are kept off the missing end, by a zone when they
 * are dropped and by `keepItemsOnBed` when the bed folds in.
 */
#include "kelvora/app/hospital/node/medical/S_escortBed.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/4/static/escortBed/";
constexpr Size kBox{300, 140};
constexpr Vec2 kOpenPos{217, 2};
constexpr Vec2 kClosePos{139, 2};

constexpr Vec2 kSeat{100, 70};
constexpr Vec2 kSleepersFeet{300, 100};
constexpr double kLyingAngle = -90;

constexpr double kLowestItemDrop = -15;
/// Folded in, the bed ends short of its box, and things stand inside its armrest.
constexpr double kArmrest = 20;

} // namespace

S_escortBed::S_escortBed(const Params& params) : StaticNode(params) {
    _categoryName = "s_escortBed";
    _canPlaceRole = true;
    _status = params.integer("status", FoldedIn);
}

void S_escortBed::loadOther() {
    contentSize(kBox);
    standPart(*this, kFolder + "1.png", {105, 0});
    _move = standPart(*this, kFolder + "2.png", kClosePos);
    standPart(*this, kFolder + "mask.png", {105, 6});
    // Any saved value other than `FoldedOut` becomes `FoldedIn`.
    fold(_status == FoldedOut ? FoldedOut : FoldedIn);
}

void S_escortBed::initData() {
    for (Role* role : childrenOf<Role>()) {
        if (role->_myInfo.params.integer("status") != Role::Lying) continue;
        // A sleeper needs the whole length, so the bed is pulled out whatever its own `status`
        // param said.
        fold(FoldedOut);
        putToSleep(*role);
    }
    // Things put on the pulled-out end come back to a bed that is folded in again.
    if (_status == FoldedIn) keepItemsOnBed();
}

bool S_escortBed::onTouchBegan2(const Touch&) {
    if (detectHasRoleNum() > 0) return false;
    fold(_status == FoldedOut ? FoldedIn : FoldedOut);
    if (_status == FoldedIn) keepItemsOnBed();
    return true;
}

double S_escortBed::foldedInEnd() const {
    // Measured on the sliding part, so it holds only once `fold` has moved that part in. A right
    // edge of 200 would give 180.
    return _move->box().right() - kArmrest;
}

void S_escortBed::keepItemsOnBed() {
    const double end = foldedInEnd();
    for (Movable* item : childrenOf<Movable>()) {
        const double overhang = item->box().right() - end;
        if (!item->isItem() || overhang <= 0) continue;
        // With the end at 180, an item whose right edge is at 195 overhangs by 15 and moves left
        // by 15. Items that end at or before 180 are skipped.
        item->p(item->point() - Vec2{overhang, 0});
        item->updateNodeData();
    }
}

void S_escortBed::fold(Status status) {
    _status = status;
    _move->p(status == FoldedOut ? kOpenPos : kClosePos);
}

Answer S_escortBed::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    if (detectHasRoleNum() > 0 || !drop.isOver()) return Answer::Refused;

    if (Role* role = node.asRole()) {
        if (role->_status != Role::Standing) return Answer::Refused;
        // `sitAction` sets the pose and also returns what is taken off the seat's y, so the person
        // sits before being placed.
        if (_status == FoldedIn) return drop.at(kSeat - Vec2{0, role->sitAction()}).place();
        putToSleep(*role);
        return drop.at(kSleepersFeet).place();
    }
    // Things that can hold a person themselves are refused, as are things dropped at y -15 or
    // lower.
    if (drop.y <= kLowestItemDrop || node._canPlaceRole) return Answer::Refused;
    return drop.into(RectZone{0, _status == FoldedIn ? foldedInEnd() : cw(), 0, drop.h}).place();
}

void S_escortBed::putToSleep(Role& role) {
    role.roleNodeFall();
    role.lieAction();
    role.play_sleep();
    role.rotate(kLyingAngle);
}

void S_escortBed::roleTouchBegan(Role& role) {
    role.setIgnoreDetect();
    role.recovery();
}

std::size_t S_escortBed::detectHasRoleNum() const {
    return childrenOf<Role>().size();
}

std::size_t S_escortBed::detectLifeNodeNum() const {
    return childrenOf<Movable>().size();
}

} // namespace kelvora::hospital
