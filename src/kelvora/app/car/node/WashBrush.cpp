#include "kelvora/app/car/node/WashBrush.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/car/node/Car.hpp"

namespace kelvora::car {
namespace {

constexpr double kWidth = 1600;
/// Puts the base of the arm in the middle of the screen.
constexpr double kRightOfMiddle = 100;
constexpr double kRisenY = -80;
constexpr double kSunkY = -350;
constexpr double kHeadZ = -20;
constexpr Vec2 kHeadStart{kWidth / 2 - 120, 400};

constexpr const char* kSpongeSound = "sfx29803113";
constexpr int kSpongeFrames = 4;
constexpr double kSpongeFrameSeconds = 0.1;

constexpr double kFoamCheckSeconds = 0.1;
/// The share of the foam points that may stay bare.
constexpr double kForgivenShare = 0.1;

} // namespace

WashBrush::WashBrush(MainLayer& layer)
    : WashTool(layer), _enterPos(V.w_2 + kRightOfMiddle, kRisenY), _quitPos(V.w_2 + kRightOfMiddle, kSunkY),
      _arm(*this), _brush(D::img("car/brush/brush.png").to(*this, kHeadZ)), _headGuide(*_brush, kBeckon),
      _workSound(kSpongeSound) {
    unlock();
}

void WashBrush::onRender() {
    contentSize({kWidth, V.h}).p(_quitPos).cascadeOpacity(true).opacity(0);
    loadBrush();
    openArmScheduler();
    loadBubblePar();
}

void WashBrush::loadBrush() {
    _brush->p(kHeadStart);
    _sponge = D::img("car/brush/sponge/1.png").to(*_brush, -50).p(_brush->cw() / 2, _brush->cw() / 2);
}

void WashBrush::loadBubblePar() {
    _particle = Tool::createParticle("car_paoflow", _layer).p(_sponge->worldpoint()).z(300).stopSystem();
}

void WashBrush::getBubblePos() {
    std::vector<Vec2> places = Car::getBubblePos();
    for (Vec2& place : places) place = _layer._car->toWorld(place);
    _bubblePosTable = CheckPoints(places);
}

void WashBrush::enterStage() {
    one(A::fadeIn(kFadeSeconds));
    springIn(_enterPos);
    _headGuide.repeat();
}

void WashBrush::outStage(Callback gone) {
    stopBrushEvent();
    endSpray(_particle);
    fadeAtEndOfExit();
    springOut(_quitPos, [this, gone = std::move(gone)] {
        _layer.waterGunBubbleEnter();
        if (gone) gone();
        remove();
    });
}

bool WashBrush::hitTest(Vec2 world) const {
    return TH::isTouchNotAlpha(*_brush, world);
}

void WashBrush::onPickUp() {
    _headGuide.stop();
    brushAct();
    openBrushSc();
    openArmScheduler();
    soundEffect::playEffect(kPickUpSound);
}

void WashBrush::movePos(Vec2 finger) {
    _brush->p(RobotArm::limitReach(toLocal(finger)));
    zv::si::Tool::limitRectMove({.node = _brush});
}

void WashBrush::onRelease() {
    stopBrushEvent();
    _headGuide.repeat();
}

void WashBrush::brushAct() {
    if (_brushAct) return;
    _workSound.start();
    _brushAct = _sponge->cycle({A::image("car/brush/sponge/", kSpongeFrames, kSpongeFrameSeconds)});
}

void WashBrush::openBrushSc() {
    if (_scAtion) return;
    _particle->p(_sponge->worldpoint()).resetSystem();
    _scAtion = cycle({A::delay(kFoamCheckSeconds), A::fn([this] {
                          _particle->p(_sponge->worldpoint());
                          isPointInside();
                      })});
}

void WashBrush::isPointInside() {
    _bubblePosTable.checkIf([this](Vec2 place) {
        const bool isCovered = Tool::isTouchInside(*_brush, place);
        if (isCovered) _layer.loadBubble(place);
        return isCovered;
    });
    isFinishAddBubble();
}

void WashBrush::isFinishAddBubble() {
    if (_isFinish || _bubblePosTable.openShare() > kForgivenShare) return;
    _isFinish = true;
    outStage();
}

void WashBrush::stopBrushEvent() {
    _brushAct.stop();
    _workSound.stop();
    _scAtion.stop();
    _particle->stopSystem();
    closeArmScheduler();
}

void WashBrush::openArmScheduler() {
    if (!_armSch) _armSch = cycle({A::delay(A::kFrame), A::fn([this] { _arm.checkArm(_brush->point()); })});
}

void WashBrush::closeArmScheduler() {
    _armSch.stop();
    _arm.checkArm(_brush->point());
}

} // namespace kelvora::car
