/*
 * Moves the oven's door and turns each move into a start or an end of cooking. Loading links door
 * and body in both directions, so the parent must be an S_oven. An event first runs the base
 * class's handling, then copies the door's status to the body, and last calls stopWork or doWork
 * by what isOpen() now says.
 */
#include "kelvora/app/hospital/node/kitchen/S_disinfect_door.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/kitchen/S_oven.hpp"

namespace kelvora::hospital {
namespace {

constexpr const char* kShutPicture = "hospital/static/disinfect/door/1.png";
constexpr const char* kOpenPicture = "hospital/static/disinfect/door/2.png";
constexpr Vec2 kShutPlace{100.5, 47};
constexpr Vec2 kOpenPlace{96, 36};

constexpr Size kGlowSize{95, 71};
constexpr Color kGlowColor{255, 84, 20};
constexpr Vec2 kPuff{60, 10};
constexpr double kPuffDepth = 500;
constexpr Vec2 kSwingStretch{1.05, 1};
constexpr double kSqueeze = 0.97;

} // namespace

S_oven_door::S_oven_door(const Params& params) : S_baseDoor(params) {
    _categoryName = "s_oven_door";
    _imgName = kShutPicture;
}

void S_oven_door::loadOther() {
    _body = dynamic_cast<S_oven&>(*parent());
    _body->_door = *this;
    _red = Tool::loadMask(kGlowSize, kGlowColor, 0).to(*this, -1).anchor(0, 0).p(0, 5);
}

void S_oven_door::initData() {
    if (isOpen()) showOpen();
    _body->_status = _status;
}

void S_oven_door::doorEvent() {
    if (_isDoorMove) return;
    stopAllActions();
    S_baseDoor::doorEvent();
    _body->_status = _status;
    isOpen() ? _body->stopWork() : _body->doWork();
}

void S_oven_door::showOpen() {
    _ignoreDetect = true;
    // The pulse from doWork has to stop before the glow is hidden, or it would go on running
    // unseen.
    _red->stopAllActions();
    _red->hide();
    display(kOpenPicture).anchor(0, 0.5).p(kOpenPlace);
}

void S_oven_door::openDoor() {
    soundEffect::playEffect("sfx26105030");
    Tool::createParticle("kaoxiangdakailz", *_body).p(kPuff).scaleX(0.8).z(kPuffDepth);
    showOpen();
    doorMotion(squashStep(_size, {kSwingStretch}));
}

void S_oven_door::closeDoor() {
    _ignoreDetect = false;
    soundEffect::playEffect("sfx26105031");
    display(kShutPicture).anchor(1, 0.5).p(kShutPlace);
    heating();
    squeeze(kSqueeze);
}

void S_oven_door::heating() {
    // At opacity 0 the glow is shown but not yet seen; the pulse that doWork starts afterwards
    // brightens it.
    _red->show().opacity(0);
    for (DynamicNode* item : _body->contents()) item->ripening(true);
}

Answer S_oven_door::staticJudgeNode(Movable& node) {
    // An open door passes the drop to the oven, which judges it by its own limits.
    const Ref<S_oven>& oven = mainLayer()._oven;
    return isOpen() && oven ? oven->staticJudgeNode(node) : Answer::Refused;
}

} // namespace kelvora::hospital
