/*
 * Shows the cooler's door open or shut and plays its sounds. Both changes go through showStatus,
 * which picks picture and place from the status, and opening also restarts a purr whose handle is
 * dropped when its time is up.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_dessert_door.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kOpenPos{215, 57};
constexpr Vec2 kShutPos{158, 87.8};
constexpr double kCloseScale = 0.92;

} // namespace

S_dessert_door::S_dessert_door(const Params& params) : S_baseDoor(params) {
    _categoryName = "s_dessert_door";
    _anchor = {1, 0.5};
    _ignoreDetect = true;
}

void S_dessert_door::openDoor() {
    soundEffect::playEffect("sfx26103033");
    playSoudEffect();
    showStatus();
}

void S_dessert_door::closeDoor() {
    soundEffect::playEffect("sfx26103034");
    showStatus();
    squeeze(kCloseScale);
}

void S_dessert_door::playSoudEffect() {
    constexpr const char* kPurr = "sfx26126002";
    if (_soundEffect) _soundEffect.stop();
    _soundEffect = soundEffect::playEffect(kPurr);
    // Replaces the earlier plan, which would otherwise clear the handle while the new purr still
    // plays.
    _soundEnd.replace(plan([this] { _soundEffect = {}; }, soundEffect::soundDuration(kPurr)));
}

void S_dessert_door::showStatus() {
    display(D::numbered("hospital/5/static/cabinet/dessert/door", _status)).p(isOpen() ? kOpenPos : kShutPos);
}

} // namespace kelvora::hospital
