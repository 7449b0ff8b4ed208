#pragma once

#include "engine/skeleton/Armature.hpp"
#include "kelvora/app/dentist/node/BaseProp.hpp"
#include "kelvora/app/dentist/node/Effects.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::dentist {

/// The spinning brush that rubs the stain off the teeth.
class Polisher : public BaseProp {
public:
    explicit Polisher(MainLayer& layer);

    void onRender() override;

    /// Leaves without a sound.
    void quit(Callback callBack = {}) override;

    void playParticle();
    void stopParticle() { stopEmitting(_particle); }

private:
    void onPickUp() override;
    void onDrag() override;
    void onRelease() override;

    void play(const std::string& name) { _bone->play(name); }
    void rotateAni();
    void stopAni();
    /// Lies down for the lower teeth and stands up for the upper ones.
    void tilt();

    Ref<Armature> _bone;
    Ref<ParticleSystem> _particle;
    /// Where the tip was at the last move.
    Vec2 _beginPos;
    Action _rotAction;
    HeldSound _workSound{"sfx29803085", HeldSound::Play::Once};
};

} // namespace kelvora::dentist
