/*
 * Turns the drag of a held brush into strokes: each move passes the tip's last and present
 * positions to the layer's polishTooth. Picking it up starts the animation and sound; letting go
 * stops them and has the layer check whether the polishing is finished. The brush also tilts by
 * its height on the screen.
 */
#include "kelvora/app/dentist/node/Polisher.hpp"

#include "duredirodoz/A.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {
namespace {

constexpr Vec2 kTip{40, 142};
constexpr Vec2 kFromFinger{-60, 20};
/// Below this height of the core screen the polisher lies down.
constexpr double kTiltHeight = 200;
constexpr double kLyingAngle = -75;
/// Turned further than this, it counts as lying.
constexpr double kLyingFrom = -50;
constexpr double kTiltSeconds = 0.4;

} // namespace

Polisher::Polisher(MainLayer& layer) : BaseProp(layer, {}, kTip, kFromFinger) {}

void Polisher::onRender() {
    _bone = make<Armature>("bone/dentist/dmj", "mopingji").to(*this);
    contentSize(_bone->contentSize());
    _bone->p(centre());
}

void Polisher::onPickUp() {
    rotateAni();
    BaseProp::onPickUp();
    // Starts a new stroke here, so that the first move does not rub a line from where the last
    // hold ended.
    _beginPos = workPoint();
}

void Polisher::onRelease() {
    stopAni();
    _layer->checkPolishFinish();
}

void Polisher::quit(Callback) {
    turnTouchOff();
    stopAni();
    line({A::moveBy(1, {V.w, 0}), A::delay(1), A::remove()});
}

void Polisher::rotateAni() {
    play("shua_1");
    _workSound.start();
}

void Polisher::stopAni() {
    play("shua_ting");
    stopParticle();
    _workSound.stop();
}

void Polisher::playParticle() {
    if (!_particle) _particle = emit("paoguangzuan", *this, kTip, -1);
}

void Polisher::onDrag() {
    const Vec2 endPos = workPoint();
    _layer->polishTooth(std::exchange(_beginPos, endPos), endPos);
    tilt();
}

void Polisher::tilt() {
    if (_rotAction) return;
    const double height = py() - Y_OFFSET;
    // At height 150 and angle 0 it turns to -75; now below -50, it is not turned again until it
    // rises past 200. At exactly 200 it keeps its angle.
    const bool liesDown = height < kTiltHeight && rotate() > kLyingFrom;
    const bool standsUp = height > kTiltHeight && rotate() < kLyingFrom;
    if (!liesDown && !standsUp) return;

    const double angle = liesDown ? kLyingAngle : 0;
    _rotAction = one(A::rotateTo(kTiltSeconds, angle));
    // The foam keeps its direction on the screen.
    if (_particle) _particle->one(A::rotateTo(kTiltSeconds, -angle));
}

} // namespace kelvora::dentist
