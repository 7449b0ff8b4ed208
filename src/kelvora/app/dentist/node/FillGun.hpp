#pragma once

#include "kelvora/app/dentist/node/BaseProp.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"
#include "kelvora/app/dentist/node/Flipbook.hpp"
#include "kelvora/app/dentist/node/Trigger.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::dentist {

/// Lays a blob of filling at every move. The tooth is judged when the gun is let go.
class FillGun : public BaseProp {
public:
    explicit FillGun(MainLayer& layer);

    void onRender() override;

private:
    /// The gun goes to the finger and paints where its nozzle is.
    void movePos(Vec2 world) override { fillTooth(world.x, world.y); }
    void fillTooth(double x, double y);
    void onRelease() override;
    std::optional<Rect> dragBox() const override;
    void playAni();
    void stopAni();

    /// The paste behind the window, and the bead at the nozzle.
    Ref<Flipbook> _materialAni;
    Action _materialAction;
    Ref<Flipbook> _gunAni;
    Action _flowAction;
    Ref<Trigger> _gunHandle;
    Ref<ParticleSystem> _movePar;
    HeldSound _workSound{"sfx29803078", HeldSound::Play::Once};
};

} // namespace kelvora::dentist
