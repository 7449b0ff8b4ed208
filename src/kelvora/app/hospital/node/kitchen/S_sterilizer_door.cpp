/*
 * Swaps the picture and place of the glass door and keeps the cabinet's lamps and sparkle in step.
 * showStatus reads isOpen() and the cabinet's particle, so the status must be up to date and
 * _sterilizer set before it runs.
 */
#include "kelvora/app/hospital/node/kitchen/S_sterilizer_door.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/kitchen/S_sterilizer.hpp"

namespace kelvora::hospital {
namespace {

constexpr const char* kOpenPicture = "hospital/5/static/cabinet/sterilizer/door1.png";
constexpr const char* kShutPicture = "hospital/5/static/cabinet/sterilizer/door2.png";
constexpr Vec2 kOpenPlace{165.4, 20};
constexpr Vec2 kShutPlace{135.5, 52};
constexpr double kSqueeze = 0.92;
constexpr double kReachBeside = 30;

} // namespace

S_sterilizer_door::S_sterilizer_door(const Params& params) : S_baseDoor(params) {
    _categoryName = "s_sterilizer_door";
    _imgName = kShutPicture;
    _anchor = {1, 0.5};
    _ignoreDetect = true;
}

bool S_sterilizer_door::hitTest(Vec2 world) const {
    const Vec2 beside{kReachBeside * VOSPEL_BG_SCALE2, 0};
    // Moving the tested point 30 units left has the effect of a second door 30 units to the right.
    // The scale factor turns the units into world space.
    return S_baseDoor::hitTest(world) || (isOpen() && S_baseDoor::hitTest(world - beside));
}

void S_sterilizer_door::showStatus() {
    display(isOpen() ? kOpenPicture : kShutPicture).p(isOpen() ? kOpenPlace : kShutPlace);
    // The sparkle shows only behind a shut door.
    _sterilizer->_particle->visible(!isOpen());
}

void S_sterilizer_door::openDoor() {
    // This ends a cycle cut short by the opening; after a finished one the lamps are idle already.
    _sterilizer->showIdle();
    soundEffect::playEffect("sfx26103033");
    playSoudEffect();
    showStatus();
}

void S_sterilizer_door::closeDoor() {
    soundEffect::playEffect("sfx26103034");
    _sterilizer->hideAction();
    showStatus();
    squeeze(kSqueeze);
}

} // namespace kelvora::hospital
