#pragma once

#include "kelvora/app/dentist/node/BaseProp.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::dentist {

/// The curing lamp. While it is held it dries the fillings under its spot of light.
class LightGun : public BaseProp {
public:
    explicit LightGun(MainLayer& layer);

    void onRender() override;

private:
    void onPickUp() override;
    void onRelease() override;
    void quitBeforeEvent() override;

    void lightOn();
    void lightOff();
    void fadeRay(double opacity);

    Ref<Sprite> _ray;
    Ref<ParticleSystem> _particle;
    Action _shineAction;
    HeldSound _workSound{"sfx29803082", HeldSound::Play::Once};
};

} // namespace kelvora::dentist
