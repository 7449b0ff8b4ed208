/*
 * Runs the cooling from the closing of the drain to the change of stage. The hand rises first, and
 * then the shower head and the bar come in; from there the clock advances only when water is found
 * on the hand. When the time is full, the shower head's callback starts the soak, and the soak's
 * callback loads the next stage.
 */
#include "kelvora/app/scald/node/Chill.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/ND.hpp"
#include "kelvora/app/scald/node/Backdrop.hpp"
#include "kelvora/app/scald/node/Hand.hpp"
#include "kelvora/app/scald/node/ProgressBar.hpp"
#include "kelvora/app/scald/node/Sprinkler.hpp"
#include "kelvora/app/scald/node/Wash.hpp"

namespace kelvora::scald {

using namespace duredirodoz;

namespace {

constexpr Vec2 kPlantPos{971.2, 446};
constexpr Vec2 kWashPos{479.5, 241.1};
constexpr Vec2 kBarPos{155, 230};

constexpr double kWashZ = 2;
constexpr double kBarZ = 50;
constexpr double kHandZ = 90;
constexpr double kSprinklerZ = 100;

} // namespace

void Chill::onRender() {
    const Vec2 offset{X_OFFSET, 0};
    loadBackdrop(*this, "scald/chill/bg/1.png");
    D::img("scald/chill/bg/2.png").to(*this).p(kPlantPos + offset);

    _wash = make<Wash>(*this).to(*this, kWashZ);
    _wash->p(kWashPos + offset);
    _hand = make<Hand>(Hand::Params{.skin = _main.getRoleSkin(), .isRedness = true}).to(*this, kHandZ);
    _sprinkler = make<Sprinkler>("scald/chill/sprinkler/1.png", *this).to(*this, kSprinklerZ);
    _bar = make<ProgressBar>(*this).to(*this, kBarZ);
    _bar->p(kBarPos + Vec2{X_OFFSET, Y_OFFSET}).scale(0);
}

void Chill::gameStart() {
    bindTouch();
}

void Chill::closeWash() {
    _hand->moveIn([this] {
        _sprinkler->moveIn();
        _bar->enter();
    });
}

bool Chill::isCrash() {
    // A hit has a side effect: each call that finds one adds a frame's time, so two calls in one
    // frame would cool twice as fast.
    if (!ND::detectCollision({.node1 = _sprinkler->crashNode(), .node2 = _hand})) return false;
    keepTime();
    return true;
}

void Chill::keepTime() {
    if (_isFinish) return;
    _time += A::kFrame;
    if (_time >= kCoolingSeconds) {
        finishEvent();
    } else {
        // After 1.5 of the 6 seconds `done` is 0.25, and the bar stands at three quarters of its
        // total.
        const double done = _time / kCoolingSeconds;
        _bar->autoToValue(ProgressBar::kTotal * (1 - done), 0);
        _hand->setScarOpacity(done);
    }
    _wash->waterUpEvent(_time);
}

void Chill::finishEvent() {
    _isFinish = true;
    _sprinkler->finishEvent([this] { handMoveToWater(); });
    _bar->exit();
}

void Chill::handMoveToWater() {
    if (_hand && _wash) _hand->onSoak([this] { gameOver(); });
}

void Chill::gameOver() {
    _main.loadNextStage();
}

} // namespace kelvora::scald
