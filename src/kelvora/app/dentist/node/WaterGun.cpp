#include "kelvora/app/dentist/node/WaterGun.hpp"

#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {
namespace {

constexpr Vec2 kStreamEnd{-76, 114};
constexpr Vec2 kFromFinger{-55, 20};
/// Small enough that the water, with the whole gun on the screen, reaches the right edge of the lens.
constexpr double kScale = 0.85;

/// The water falls on the seeds of a sunflower in turn, which covers the patch evenly in a fifth of a second.
constexpr double kPatchRadius = 28;
constexpr int kPatchSeeds = 12;
constexpr double kGoldenAngle = radians(137.5);

Vec2 patchOffset(int count) {
    const double radius = kPatchRadius * std::sqrt((count % kPatchSeeds) / (kPatchSeeds - 1.0));
    return Vec2{std::cos(count * kGoldenAngle), std::sin(count * kGoldenAngle)} * radius;
}

} // namespace

WaterGun::WaterGun(MainLayer& layer) : BaseProp(layer, "dentist/rinse/gun.png", kStreamEnd, kFromFinger) {
    scale(kScale);
}

void WaterGun::onRender() {
    _waterLine = make<Flipbook>("dentist/rinse/stream", 3, 0.08).to(*this, -1).p(-46, 124).hide();
}

void WaterGun::onPickUp() {
    BaseProp::onPickUp();
    _streamAction.replace(_waterLine->play());
    _waterLine->show();
    _workSound.start();
    _sprayAction.replace(cycle({A::delay(A::kFrame), A::fn([this] { spray(); })}));
}

void WaterGun::onRelease() {
    stopWaterAction();
    _layer->stopWaterParticle();
    _layer->waterCleanIsFinish();
}

void WaterGun::spray() {
    _hitPoint = workPoint() + patchOffset(_sprayCount++);
    _layer->washFragment(_hitPoint);
}

void WaterGun::loadGreyParticle() {
    emit("rinsed_crumb", *this, toLocal(_hitPoint));
}

void WaterGun::stopWaterAction() {
    _sprayAction.stop();
    _streamAction.stop();
    _waterLine->hide();
    _workSound.stop();
}

} // namespace kelvora::dentist
