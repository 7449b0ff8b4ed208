/*
 * Switches a lamp's ray, particles and sound on when it is picked up, and off when it is released
 * or quits. While it is on, an action run every frame hands the lit spot's node to the cavity,
 * which works out what it dries.
 */
#include "kelvora/app/dentist/node/LightGun.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"
#include "kelvora/app/dentist/node/ToothCavity.hpp"

namespace kelvora::dentist {
namespace {

constexpr Vec2 kLitSpot{-60, 320};
constexpr double kLitSpotScale = 3;
constexpr double kRayOpacity = 200;
constexpr double kRayFadeSeconds = 0.3;

} // namespace

LightGun::LightGun(MainLayer& layer) : BaseProp(layer, "dentist/lightgun/1.png", kLitSpot) {}

void LightGun::onRender() {
    rotate(-30);
    _helpNode->scale(kLitSpotScale);
    _ray = D::img("dentist/lightgun/ray.png").to(*this, -1).p(-30, 273).opacity(0);
    _particle = P::newParticle("guangshu", {7, 225}).to(*this).anchor(1, 0.5).rotate(25).stopSystem();
}

void LightGun::onPickUp() {
    lightOn();
    BaseProp::onPickUp();
}

void LightGun::onRelease() {
    // The shine action must stop first: with one more frame to run, it could start the drying
    // again after stopAllDryActions.
    lightOff();
    _layer->stopAllDryActions();
}

void LightGun::quitBeforeEvent() {
    lightOff();
    stopAllActions();
}

void LightGun::lightOn() {
    const auto shine = [this] { _layer->getToothCavity()->materialDry(*_helpNode); };
    _shineAction.replace(cycle({A::delay(A::kFrame), A::fn(shine)}));
    fadeRay(kRayOpacity);
    _particle->resetSystem();
    _workSound.start();
}

void LightGun::lightOff() {
    _shineAction.stop();
    fadeRay(0);
    _particle->stopSystem();
    _workSound.stop();
}

void LightGun::fadeRay(double opacity) {
    // Drops a fade still under way, which would otherwise pull the opacity against the new one.
    _ray->stopAllActions();
    _ray->one(A::fadeTo(kRayFadeSeconds, opacity));
}

} // namespace kelvora::dentist
