#pragma once

#include "kelvora/app/dentist/node/BaseProp.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"
#include "kelvora/app/dentist/node/Flipbook.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::dentist {

/// The drill. While it is held it reports its tip ten times a second, whether it moves or not.
class DrillMachine : public BaseProp {
public:
    explicit DrillMachine(MainLayer& layer);

    void onRender() override;

private:
    void onPickUp() override;
    void grab(Vec2 world) override;
    void movePos(Vec2 world) override { drillTooth(world.x, world.y); }
    void onRelease() override;
    void quitBeforeEvent() override;

    /// Spins and goes to the finger.
    void drillTooth(double x, double y);
    void openCycle();
    void closeCycle();
    void shake();
    void stopShake();
    void loadDrillEffect();
    void stopDrillEffect();

    /// The chips that fly from the tip.
    Ref<Flipbook> _ani;
    Action _aniAction;
    Ref<ParticleSystem> _particle;
    /// Where the tip was at the last tick.
    Vec2 _beginPos;
    Action _cycleAct;
    Action _shakeAction;
    Action _soundAction;
    HeldSound _workSound{"sfx29803070", HeldSound::Play::Once};
};

} // namespace kelvora::dentist
