/*
 * Turns forward drags of the roll into strips, three to a finger. Each finished strip locks the
 * roll and is reported to the stage, which is asked for the next strip after the first two. The
 * third leads to a cut instead: the ends and the cut line are laid out, the scissors are called
 * in, and the roll stays locked until it has glided to the next finger's first strip.
 */
#include "kelvora/app/scald/node/Bandage.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/scald/node/SpreadDrug.hpp"
#include "kelvora/app/scald/node/Strip.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::scald {

using namespace duredirodoz;

namespace {

constexpr Size kSize{46, 67.5};

constexpr int kStripsPerFinger = 3;
constexpr double kStripPause = 0.5;
constexpr double kDragSoundGap = 0.1;
constexpr double kMoveSeconds = 0.2;
constexpr double kQuitSeconds = 0.4;

constexpr Vec2 kStretchedOffset{5, -2};
constexpr Vec2 kPulledBeyond{55, 4};
constexpr Vec2 kRecoil{5, 5};

} // namespace

Bandage::Bandage(SpreadDrug& main)
    : _main(main), _body(D::img("scald/spread/bandage/1.png").to(*this, 2)), _guideAct(*_body, beats::kSwell) {
    contentSize(kSize);
    _body->p(centre());
    _body->bindTouch({.fnBegan = [this](const Touch& touch) { return onBodyBegan(touch); },
                      .fnMoved = [this](const Touch& touch) { return onBodyMoved(touch); },
                      .fnEnded = [this](const Touch&) { openGuideAct(); }});
}

void Bandage::enter(Vec2 pos, Callback entered) {
    soundEffect::playEffect("sfx29802012");
    line({A::show(), motions::slideIn(pos, 2, 0.05), A::fn([this] { unlock(); }), A::fn(std::move(entered))});
}

void Bandage::setNowBandage(Strip& strip) {
    _nowBandage = strip;
}

BeganSign Bandage::onBodyBegan(const Touch& touch) {
    if (_touchLock) return SIGN_TOUCH_BEGAN_REFUSED;
    _guideAct.stop();
    soundEffect::playEffect("sfx29802010");
    // Measured in this node's own rotated frame, so x runs along the strip whichever way the
    // finger points.
    _startX = toLocal(touch.point).x;
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

MovedSign Bandage::onBodyMoved(const Touch& touch) {
    const double x = toLocal(touch.point).x;
    // The last x is replaced on backward moves too. Going from 10 back to 4 and on to 7 therefore
    // draws 3 units, without having to pass 10 again first.
    const double forward = x - std::exchange(_startX, x);
    if (forward <= 0) return SIGN_TOUCH_MOVED_GO_ON;

    playDragSound();
    _body->px(_body->px() + forward);
    _nowBandage->drawTo(_body->worldpoint());
    if (!_nowBandage->isDone()) return SIGN_TOUCH_MOVED_GO_ON;
    finishStrip();
    return SIGN_TOUCH_MOVED_STOP;
}

void Bandage::playDragSound() {
    // The delay action holds for 0.1 seconds and makes the drag events within that time share one
    // sound.
    if (_bandageSoundEff) return;
    soundEffect::playEffect("sfx29802013");
    _bandageSoundEff = one(A::delay(kDragSoundGap));
}

void Bandage::finishStrip() {
    Tool::createParticle("pinjijiugongju", _main).z(999).scale(0.5).worldpoint(_body->worldpoint());
    _main.bindFinished();
    soundEffect::playEffect("sfx29802014");
    _touchLock = true;
    // The count becomes 2 and 3 after the first two strips; the third makes it 4, which is over
    // the limit and calls for the cut.
    if (++_bindNum > kStripsPerFinger) return prepareCut();
    _guideAct.repeat();
    _body->hide();
    plan([this] { _main.nextBandage(); }, kStripPause);
}

void Bandage::nextBandageEvent(Strip& strip) {
    setNowBandage(strip);
    _body->p(centre()).show();
    p(strip.point()).rotate(strip.rotate());
    unlock();
}

void Bandage::prepareCut() {
    const Vec2 start = toLocal(_nowBandage->worldpoint());
    _croppingNode1 = D::img("scald/spread/bandage/3.png").to(*this, -1).anchor(0, 0.5).p(start + kStretchedOffset);
    // A child of the roll's picture, so it follows the pull and the recoil; it stays on after the
    // cut until the next finger.
    _croppingNode2 = D::img("scald/spread/bandage/2.png").to(*_body, -1).anchor(1, 0.5).p(20, _body->ch() / 2 - 3);
    _line = D::img("scald/spread/bandage/4.png").to(*this, 999).hide();
    _line->p(_croppingNode1->point() + Vec2{_croppingNode1->cw(), 3});

    _main.scissorsEnter();
    _body->line({A::moveTo(kMoveSeconds, start + Vec2{_nowBandage->cw(), 0} + kPulledBeyond),
                 A::fn([this] { _line->show(); })});
}

void Bandage::croppinFinished() {
    Tool::createParticle("jianbengdai", _main).z(9999).scale(0.8).worldpoint(_line->worldpoint());
    _croppingNode1.remove();
    _line.remove();
    _body->line({A::moveBy(kMoveSeconds, kRecoil), A::fn([this] { _main.nextThumb(); })});
}

void Bandage::startNextThumb(Strip& strip) {
    _bindNum = 1;
    _croppingNode2.remove();
    // The node takes over the spot to which the picture was pulled, and the picture goes back to
    // the node's middle, so the glide to the next finger starts from there. In the opposite order
    // the pulled position would be lost.
    worldpoint(_body->worldpoint());
    _body->p(centre());
    setNowBandage(strip);
    line({A::union_({A::moveTo(kMoveSeconds, strip.point()), A::rotateTo(kMoveSeconds, strip.rotate())}),
          A::fn([this] { unlock(); })});
}

void Bandage::quit() {
    line({A::moveBy(kQuitSeconds, {V.cw, 0}), A::remove()});
}

void Bandage::unlock() {
    _touchLock = false;
    openGuideAct();
}

void Bandage::openGuideAct() {
    if (!_touchLock) _guideAct.repeat();
}

} // namespace kelvora::scald
