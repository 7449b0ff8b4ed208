/*
 * Seats one role on a horse and rocks both until the role is picked up. A dropped role passes
 * `staticJudgeNode`, one already there at load is seated by `onEnterTransitionFinish`, and both go
 * on to `workAction`, which starts the sway, the sound, the particles and the nod.
 * `roleTouchBegan` ends them, partly through `stopWork`. `_status` keeps a second rider and taps
 * away during a ride, while `_isTouch` guards the short rocking of a free horse.
 */
#include "kelvora/app/hospital/node/leisure/S_horse.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "host/life/AreaSound.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/leisure/Motions.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kBox{245, 120};
constexpr Vec2 kSaddle{110, 90};
constexpr double kHighestDrop = 100;
constexpr double kRiderScale = 0.9;
constexpr double kAstride = 32;
constexpr double kTallRider = 310;
constexpr double kParticleY = 140;
constexpr double kParticleZ = 500;

constexpr const char* kClipClop = "sfx26106008";
constexpr double kRockAngle = 5;
constexpr double kRockSeconds = 0.6;
constexpr double kNodDelay = 0.5;
constexpr double kNodAngle = 2;
constexpr double kNodSeconds = 0.5;
constexpr double kRightingSeconds = 0.2;
constexpr actionFn::Swing kTapRocking{.frequency = 0.45, .amplitude = 0.8};

} // namespace

S_horse::S_horse(const Params& params) : StaticNode(params) {
    _categoryName = "s_horse";
    _imgName = "hospital/5/static/horse.png";
    _canPlaceRole = true;
    _status = params.integer("status", Free);
}

void S_horse::loadOther() {
    contentSize(kBox);
    // The shadow lies on the floor, and does not rock along.
    addPart(*parent(), "hospital/5/static/horse_shadow.png", _position, z() - 1);
}

void S_horse::onEnterTransitionFinish() {
    for (Role* role : childrenOf<Role>()) {
        _status = Ridden;
        role->sitAction();
        role->scale(kRiderScale * role->_size);
        workAction(*role);
    }
}

Answer S_horse::staticJudgeNode(Movable& node) {
    const double size = kRiderScale * node._size;
    node.scale(size * VOSPEL_BG_SCALE2);
    Drop drop(*this, node, DropBox::Interactive);
    Role* role = node.asRole();
    if (_status != Free || !role || !drop.isOver() || drop.y < 0 || drop.y >= kHighestDrop) return Answer::Refused;

    _status = Ridden;
    // The role goes below the saddle by what `sitAction` returns: 25 would put it at y = 90 - 25 =
    // 65.
    drop.at(kSaddle - Vec2{0, role->sitAction()}).place({.size = size});
    workAction(*role);
    return Answer::Handled;
}

void S_horse::workAction(Role& role) {
    if (_workAct) return;
    // The swing from a tap turns the same node as the ride's sway, so it has to stop first.
    actionFn::_swingAct2(*this).stop();
    _snd = heardAround(*this, soundEffect::playEffect(kClipClop, true));
    loadParticle();
    _workAct = one(swayForEver(kRockSeconds, kRockAngle));
    // A grown-up's long legs would hang straight down, as if standing in front of the horse.
    if (role.is("adult")) spreadLegs(role, kAstride);
    // Unlike `play_happy`, this face lasts as long as the ride.
    role.playEmojiAction("happy");
    // The nod starts half a second late and has a cycle of 1 second against the horse's 1.2, so it
    // drifts in and out of step with the sway.
    _nodAct = role.head().line({A::delay(kNodDelay), swayForEver(kNodSeconds, kNodAngle)});
}

void S_horse::loadParticle() {
    if (_particle) {
        _particle->resetSystem();
    } else {
        _particle = Tool::createParticle("xiaomalz", *this).p(cw() / 2, kParticleY).z(kParticleZ);
    }
}

void S_horse::roleTouchBegan(Role& role) {
    _status = Free;
    // The nod has to stop before the head is set straight, or it would go on turning it.
    _nodAct.stop();
    role.head().rotate(0);
    role.setIgnoreDetect();
    role.recovery();
    stopWork();
}

void S_horse::stopWork() {
    if (!_workAct) return;
    _workAct.stop();
    // A ride may have cut a tap's rocking short before its callback cleared this; left set, it
    // would make the free horse ignore taps.
    _isTouch = false;
    // The sway can stop anywhere from -5 to 5, so the horse is eased upright.
    one(A::rotateTo(kRightingSeconds, 0));
    _snd = {};
    // `workAction` loads the particles before it sets `_workAct`, so they exist whenever this
    // point is reached.
    _particle->stopSystem();
}

bool S_horse::onTouchBegan2(const Touch&) {
    if (_isTouch || _status == Ridden) return true;
    _isTouch = true;
    _snd = soundEffect::playEffect(kClipClop);
    actionFn::swingAction2(*this, kTapRocking, [this] {
        _isTouch = false;
        _snd = {};
    });
    return true;
}

void S_horse::partNodeFall(Role& role) {
    // The division takes the background's scale out of the measured height. Exactly 310 still
    // counts as small.
    role.wholeBox().h / VOSPEL_BG_SCALE2 > kTallRider ? role.roleNodeFall() : role.setIgnoreDetect(true);
}

} // namespace kelvora::hospital
