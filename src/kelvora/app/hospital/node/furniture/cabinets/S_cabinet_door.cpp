/*
 * Swings one of a cabinet's two doors and passes drops on to the cabinet that holds it.
 * `loadOther` first shows the door shut, and `initData` then gives it the look of its status
 * without a sound. Later taps go through the base class's `doorEvent`, while the silent way leaves
 * the status alone.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet_door.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_snackFridge.hpp"

namespace kelvora::hospital {
namespace {

constexpr int kRightDoor = 2;
constexpr double kCloseScale = 0.92;
constexpr S_cabinet_door::DoorInfo kLeftInfo{{-19, 130}, {30, 155}, kCloseScale};
constexpr S_cabinet_door::DoorInfo kRightInfo{{301.8, 130}, {254.4, 155}, kCloseScale};
constexpr Vec2 kMistPos{160, 85};
constexpr double kMistDepth = 99;

S_cabinet_door::DoorInfo readDoorInfo(const Params& params) {
    // A layout's own record goes before the built-in places. Without one, tag 2 gets the right
    // door's and any other tag the left's.
    if (!params.has("doorInfo")) return params.integer("tag") == kRightDoor ? kRightInfo : kLeftInfo;
    const Params given = params.record("doorInfo");
    return {given.point("open"), given.point("close"), given.number("closeScale", kCloseScale)};
}

} // namespace

S_cabinet_door::S_cabinet_door(const Params& params)
    : S_baseDoor(params), _parentTag(params.integer("parentTag", 1)),
      _imgPre(params.text("imgPre", "hospital/3/static/snack_fridge/")), _openFnName(params.text("openFnName")),
      _doorInfo(readDoorInfo(params)), _isFlipX(params.flag("isFlipX")) {
    _categoryName = "s_cabinet_door";
    // By default each door is held at its outer edge, the left door by its left and the right by
    // its right.
    _anchor = params.point("anchor", {_tag == kRightDoor ? 1 : 0, 0.5});
    flipX(_isFlipX);
}

void S_cabinet_door::initData() {
    const auto* cabinet = dynamic_cast<const S_snackFridge*>(holder());
    // Such a fridge keeps its door as `loadOther` drew it, shut.
    if (cabinet && cabinet->_isCanRenovation) return;
    doorEvent(true);
}

void S_cabinet_door::doorEvent(bool silent) {
    if (!silent) return S_baseDoor::doorEvent();
    isOpen() ? openDoor(true) : closeDoor(true);
}

void S_cabinet_door::onTouchEnded2(const Touch&) {
    // A touch that moved was a drag and does not turn the door.
    if (!_isMove) doorEvent();
}

Answer S_cabinet_door::staticJudgeNode(Movable& node) {
    return holder() ? holder()->staticJudgeNode(node) : Answer::Refused;
}

void S_cabinet_door::openDoor(bool silent) {
    if (!silent) soundEffect::playEffect("sfx26104040");
    display(picture(Open)).p(_doorInfo.open);
    if (_openFnName == "loadParticle") loadParticle();
    // An open door must not catch drops meant for what is inside.
    _ignoreDetect = true;
}

void S_cabinet_door::closeDoor(bool silent) {
    if (!silent) soundEffect::playEffect("sfx26104041");
    showShut();
    // Drops reach the props behind it until it has settled.
    doorMotion(A::line({slamStep(_size, _doorInfo.closeScale), A::fn([this] { _ignoreDetect = false; })}));
}

void S_cabinet_door::loadParticle() {
    // Added to the parent, so the position is in the cabinet's space and not the door's.
    Tool::createParticle("bingxiangdakailz", *parent()).p(kMistPos).z(kMistDepth);
}

void S_cabinet_door::showShut() {
    // The scale is set back to `_size`, from which the slam starts.
    display(picture(Shut)).p(_doorInfo.close).scale(_size);
}

std::string S_cabinet_door::picture(Status status) const {
    return _imgPre + "door" + std::to_string(_tag) + "_" + std::to_string(status) + ".png";
}

} // namespace kelvora::hospital
