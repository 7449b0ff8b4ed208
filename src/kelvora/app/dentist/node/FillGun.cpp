/*
 * Moves the filling gun and shows material flowing while the layer accepts it. fillTooth() places
 * the gun, offers its nozzle point to the layer and starts or stops the flow by the answer.
 * Letting go stops the flow and then has the cavity check whether the filling is done.
 */
#include "kelvora/app/dentist/node/FillGun.hpp"

#include "duredirodoz/Tool.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"
#include "kelvora/app/dentist/node/ToothCavity.hpp"
#include "kelvora/com/tools/Nodes.hpp"

namespace kelvora::dentist {
namespace {

constexpr Vec2 kNozzle{4, 97};
constexpr Vec2 kFromFinger{-50, 50};
/// So much of the gun's top may leave the screen.
constexpr double kTopOverhang = 20;

} // namespace

FillGun::FillGun(MainLayer& layer) : BaseProp(layer, "dentist/fill/fill/gun.png", kNozzle, kFromFinger) {}

void FillGun::onRender() {
    _materialAni = make<Flipbook>("dentist/fill/fill/ani", 4, 0.2).to(*this, -1).p(271, 149);
    _gunHandle = make<Trigger>("dentist/fill/fill/gunh.png").to(*this, -1).p(129, 85);
    _gunAni = make<Flipbook>("dentist/fill/fill/gunani/a", 3, 0.1).to(*this).p(1, 95).hide();
}

void FillGun::onRelease() {
    stopAni();
    _layer->getToothCavity()->checkFillIsFinsih();
}

std::optional<Rect> FillGun::dragBox() const {
    return Rect{0, 0, cw(), ch() - kTopOverhang};
}

void FillGun::fillTooth(double x, double y) {
    BaseProp::movePos({x, y});
    // The nozzle is read after the move, so the material goes where the gun really stands, even
    // when the screen's edge held it back from the finger.
    _layer->fillToothMaterial(workPoint()) ? playAni() : stopAni();
}

void FillGun::playAni() {
    // The stored action tells whether material flows, so repeated successes do not restart the
    // sound or add particles.
    if (_materialAction) return;
    _materialAction = _materialAni->play();
    _gunHandle->rock(-20, 0.5);
    _flowAction = _gunAni->play();
    _gunAni->show();
    _workSound.start();
    _movePar = Tool::createParticle("tianbu", *this).p(1.3, 99.7).z(-1);
}

void FillGun::stopAni() {
    if (!_materialAction) return;
    _materialAction.stop();
    _gunHandle->rest();
    _flowAction.stop();
    _gunAni->hide();
    _workSound.stop();
    // The particles are made anew for each flow, so they are removed here, while the flipbooks are
    // kept.
    DispensaryTools::removeNode(_movePar);
}

} // namespace kelvora::dentist
