#pragma once

#include "engine/particles/ParticleSystem.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The loudspeaker: it pulses and sends out notes, and a tap fades the hospital's music out or in. It is on whenever
/// its floor is entered.
class S_sound : public StaticNode {
public:
    static constexpr const char* TAG = "S_sound";
    /// The values of `_status`.
    enum Status { Off = 1, On = 2 };

    explicit S_sound(const Params& params);

    void loadOther() override { openSound(); }
    bool onTouchBegan2(const Touch& touch) override;
    void playClickSound(ClickSound id) override;

    void openSound();
    void stopSound();

    /// While it is set, the music stays silent.
    bool _isSing = false;

private:
    void controlVoice(bool on);
    void loadParticle();

    Action _soundAct;
    std::array<Ref<ParticleSystem>, 3> _particles;
};

} // namespace kelvora::hospital
