/*
 * Follows the finger with the rag and passes each stretch of its path to the car, which does the
 * wiping. A pick-up swaps the idle throbs for the work animation and sound, and a release swaps
 * them back. After each drag the car's _isClean is checked; once it is set, the rag springs out
 * and then ends the game.
 */
#include "kelvora/app/car/node/Rag.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/car/node/Car.hpp"

namespace kelvora::car {
namespace {

constexpr double kRestX = 860;
/// Where it may go on the smallest screen.
constexpr double kLeastX = 59;
constexpr double kMostX = 915;
constexpr double kMostY = 400;

constexpr double kSquashSeconds = 0.2;
constexpr int kFrames = 5;
constexpr double kFrameSeconds = 0.08;

constexpr const char* kWipeSound = "sfx26113005";
constexpr const char* kMoveSound = "sfx29803113";
constexpr const char* kCleanSound = "sfx29803115";

} // namespace

void Rag::enterStage() {
    springInLoudly({kRestX + X_OFFSET, py()}, [this] { scaleGuide(); });
}

// springOut() lets the finger go without a release, so onRelease() does not run and the work has
// to be stopped here.
void Rag::outStage() {
    stopWorkAction();
    stopScaleGuide();
    soundEffect::playEffect(kCleanSound);
    P::newParticle("zswanchengjili", V.centre()).to(_layer, 9999);
    springOut({V.w + kOffScreen, py()}, [this] { _layer.gameOver(); });
}

void Rag::onPickUp() {
    stopScaleGuide();
    workAction();
}

void Rag::grab(Vec2 finger) {
    p(finger);
    _startPos = finger;
}

// The rag is held inside its bounds, but the wipe follows the finger itself.
void Rag::movePos(Vec2 finger) {
    p(limitBoundary(finger));
    erase(finger);
}

void Rag::onDrag() {
    playMoveSoundEffect();
    loadWaterParticle();
    if (_layer._car->_isClean) outStage();
}

void Rag::onRelease() {
    stopWorkAction();
    endSpray(_waterParticle);
    scaleGuide();
}

void Rag::scaleGuide() {
    if (!_guideTimer) _guideTimer = one(guideBeat());
}

void Rag::stopScaleGuide() {
    _guideTimer.stop();
    scale(1);
}

Vec2 Rag::limitBoundary(Vec2 place) {
    Tool::limitNodePos(place, kLeastX, kMostX + 2 * X_OFFSET, 0, kMostY + Y_OFFSET);
    return place;
}

// Each stroke starts where the last one ended, so no gap is left: a grab at x = 100 and moves to
// 140 and 180 wipe 100 to 140, then 140 to 180.
void Rag::erase(Vec2 finger) {
    _layer._car->erase(std::exchange(_startPos, finger), finger);
}

void Rag::workAction() {
    if (_workAct) return;
    _workSound = soundEffect::playEffect(kWipeSound, true);
    // The squash takes 2 x 0.2 s, as long as the 5 frames of 0.08 s beside it.
    const Step squash = A::line({A::scaleTo(kSquashSeconds, 0.96, 1.04), A::scaleTo(kSquashSeconds, 1.04, 0.96)});
    _workAct = cycle({A::union_({squash, A::image("car/rag/", kFrames, kFrameSeconds)})});
}

void Rag::stopWorkAction() {
    _workAct.stop();
    scale(1);
    stopPlayMoveSoundEffect();
}

void Rag::playMoveSoundEffect() {
    if (!_workSound) _workSound = soundEffect::playEffect(kMoveSound);
}

void Rag::loadWaterParticle() {
    if (!_waterParticle) _waterParticle = P::newParticle("mabushuihua2", {cw() / 2, ch() - 20}).to(*this, -1);
}

} // namespace kelvora::car
