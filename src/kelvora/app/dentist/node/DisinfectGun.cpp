#include "kelvora/app/dentist/node/DisinfectGun.hpp"

#include "duredirodoz/tool/Placement.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {
namespace {

constexpr Vec2 kNozzle{28, 126};
constexpr Vec2 kSprayEnd{-90, 106};
constexpr Vec2 kFromFinger{-50, 60};
constexpr double kFingerMargin = 50;
constexpr double kFingerTopMargin = 80;
/// So much of the stream stays on the screen, and so much of the gun's back may leave it.
constexpr double kStreamRoom = 50;

} // namespace

DisinfectGun::DisinfectGun(MainLayer& layer) : BaseProp(layer, "dentist/disinfect/gun.png", kSprayEnd, kFromFinger) {}

void DisinfectGun::onRender() {
    std::ignore = make<Flipbook>("dentist/disinfect/water", 3, 0.2).to(*this, -1).p(166, 178).play();
    _waterLine = make<Flipbook>("dentist/disinfect/line", 3, 0.1).to(*this, -10).p(52, 127).hide();
    _gunHandle = make<Trigger>("dentist/disinfect/gunh.png").to(*this, -1).p(96, 105.7);
}

void DisinfectGun::onPickUp() {
    shoot();
    BaseProp::onPickUp();
}

/// The finger keeps clear of the screen's edges, so that the gun's back may leave it.
void DisinfectGun::movePos(Vec2 world) {
    Tool::limitNodePos(world, kFingerMargin, V.w, kFingerMargin, V.h - kFingerTopMargin);
    BaseProp::movePos(world);
}

void DisinfectGun::onDrag() {
    _layer->killBacteria(workPoint());
}

std::optional<Rect> DisinfectGun::dragBox() const {
    return Rect{-kStreamRoom, 0, cw(), ch()};
}

void DisinfectGun::shoot() {
    if (_shootAction) return;
    _shootAction = _waterLine->play();
    _waterLine->show();
    _gunHandle->rock(-15, 0.2);
    _particle1 = emit("byshajunqiang", *this, kSprayEnd);
    _particle2 = emit("byshuizhu", *this, kNozzle, -1);
    _workSound.start();
}

void DisinfectGun::stopShoot() {
    if (!_shootAction) return;
    _shootAction.stop();
    _waterLine->hide();
    _gunHandle->rest();
    stopEmitting(_particle1);
    stopEmitting(_particle2);
    _workSound.stop();
}

} // namespace kelvora::dentist
