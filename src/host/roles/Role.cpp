/*
 * Turns a saved record into a living character and drives its pose and face. onRender builds the
 * figure from the params, and initData, which needs that figure, brings back a saved pose. Lasting
 * poses go through takePose, which keeps the status, the figure and the record in step; being
 * carried or falling changes the figure alone. A brief face is taken back by a timer, while a
 * saved one becomes the face to which the role returns.
 */
#include "host/roles/Role.hpp"

#include "duredirodoz/Sound.hpp"
#include "host/items/D_clothes.hpp"
#include "host/life/LifeTool.hpp"

namespace host {
namespace {

constexpr double kFlatAngle = -90;
constexpr double kBriefFaceSeconds = 2;

const CastMember& memberOf(const Params& params) {
    // An unknown name falls back to the first member of the cast.
    const CastMember* member = findCastMember(params.text("name"));
    return member ? *member : cast().front();
}

Pose poseOf(Role::Status status) {
    return status == Role::Standing ? Pose::Standing : status == Role::Sitting ? Pose::Sitting : Pose::Lying;
}

} // namespace

Role::Role(const Params& params)
    : Movable(KIND, params), _name(memberOf(params).name), _roleType(memberOf(params).category),
      _emojiName(params.text("emojiName")) {
    _categoryName = nameOf(_roleType);
    _status = Standing;
}

void Role::onRender() {
    Movable::onRender();
    _figure = make<RoleFigure>(memberOf(_myInfo.params)).to(*this);
    _partNode = {head(), _figure->arm(Side::Left), _figure->arm(Side::Right), leg(Side::Left), leg(Side::Right)};
    _parts = {_figure->arm(Side::Left), _figure->arm(Side::Right), leg(Side::Left), leg(Side::Right)};
    for (Node* feature : head().features()) _features.emplace_back(*feature);
    contentSize(_figure->standingSize());
    _figure->p(cw() / 2, 0);
    _figure->setFace(restingFace());
    roleInitHair();
}

void Role::initData() {
    // A seat that does not seat its saved role again leaves that to the role.
    const int saved = _myInfo.params.integer("status", Standing);
    // The range check makes the cast to Status valid, and a status other than Standing means that
    // the holder has already posed the role.
    if (holder() && _status == Standing && saved >= Sitting && saved <= LyingFlat) takePose(static_cast<Status>(saved));
    _figure->setShadowVisible(holder() == nullptr);
}

// Poses

void Role::takePose(Status status) {
    _status = status;
    _figure->setPose(poseOf(status));
    if (status == LyingFlat) rotate(kFlatAngle);
    LifeTool::saveNodeInfo(*this, "status", status);
}

double Role::sitAction() {
    takePose(Sitting);
    return _figure->seatOffset() * _size;
}

void Role::lieAction() {
    takePose(Lying);
}

void Role::lieLeftAction(bool noSnd) {
    takePose(LyingFlat);
    if (!noSnd) soundEffect::playEffect("sfx26100007");
}

void Role::recovery() {
    // Must come before takePose, which overwrites the status that it tests.
    if (_status == LyingFlat) rotate(0);
    takePose(Standing);
    EmojiActTool::recoveryAct(*this);
}

void Role::downAction(Vec2 /*point*/, double seconds, int /*count*/) {
    onFalling();
    plan([this] { onLanded(); }, seconds);
}

void Role::onLifted() {
    recovery();
    // recovery keeps an angle given by a bed, but a carried role hangs upright.
    rotate(0);
    _figure->setPose(Pose::Dangling);
}

void Role::onFalling() {
    _figure->setPose(Pose::Falling);
}

void Role::onLanded() {
    _figure->setShadowVisible(true);
    _figure->land();
}

void Role::onPlaced() {
    _figure->setShadowVisible(false);
    // A role that its new holder has seated or laid down keeps that pose.
    if (_status == Standing) _figure->setPose(Pose::Standing);
}

// Faces

Face Role::restingFace() const {
    return faceNamed(_emojiName).value_or(Face::Calm);
}

void Role::play_sleep() {
    _briefFace.stop();
    _figure->setFace(Face::Asleep);
}

void Role::play_happy() {
    showBriefly(Face::Happy);
}

void Role::play_amazed() {
    showBriefly(Face::Amazed);
}

void Role::showBriefly(Face face) {
    _figure->playEmoji(face, !_notRaiseHand);
    // Kept in _briefFace so that sleep or a lasting face can stop it; otherwise the resting face
    // would replace them when the two seconds are over.
    _briefFace.replace(_figure->plan([role = Ref(*this)] { EmojiActTool::recoveryAct(*role); }, kBriefFaceSeconds));
}

void Role::playEmojiAction(std::string_view name, bool save) {
    const auto face = faceNamed(name);
    if (!face) return;
    _briefFace.stop();
    _figure->playEmoji(*face, !_notRaiseHand);
    if (*face == Face::Laugh) soundEffect::playEffect("sfx26100015");
    if (!save) return;
    _emojiName = name;
    LifeTool::saveNodeInfo(*this, "emojiName", _emojiName);
}

void EmojiActTool::recoveryAct(Role& role) {
    role._briefFace.stop();
    role._figure->setFace(role.restingFace());
}

} // namespace host
