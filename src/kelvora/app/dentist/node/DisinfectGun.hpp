#pragma once

#include "kelvora/app/dentist/node/BaseProp.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"
#include "kelvora/app/dentist/node/Flipbook.hpp"
#include "kelvora/app/dentist/node/Trigger.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::dentist {

/// Sprays from the moment it is touched, and kills the germs that it is moved over.
class DisinfectGun : public BaseProp {
public:
    explicit DisinfectGun(MainLayer& layer);

    void onRender() override;
    void movePos(Vec2 world) override;

private:
    void onPickUp() override;
    void onDrag() override;
    void onRelease() override { stopShoot(); }
    void quitBeforeEvent() override { stopShoot(); }
    std::optional<Rect> dragBox() const override;

    void shoot();
    void stopShoot();

    Ref<Flipbook> _waterLine;
    /// The stream's frames, while it sprays.
    Action _shootAction;
    Ref<Trigger> _gunHandle;
    Ref<ParticleSystem> _particle1;
    Ref<ParticleSystem> _particle2;
    HeldSound _workSound{"sfx29803075", HeldSound::Play::Once};
};

} // namespace kelvora::dentist
