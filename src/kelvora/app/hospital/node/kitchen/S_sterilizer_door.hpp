#pragma once

#include "duredirodoz/Sound.hpp"
#include "host/props/S_baseDoor.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class S_sterilizer;

/// The sterilizer's glass door. Shutting it starts the cabinet's cycle, and opening it ends the cycle.
class S_sterilizer_door : public S_baseDoor {
public:
    static constexpr const char* TAG = "S_sterilizer_door";

    explicit S_sterilizer_door(const Params& params);

    void initData() override { showStatus(); }
    /// Open, it is too narrow for a small finger, so the wall beside it counts too.
    bool hitTest(Vec2 world) const override;
    void openDoor() override;
    void closeDoor() override;
    /// Only a tap moves this door.
    void changeStatus(std::optional<int>) override {}

    /// Set by the cabinet.
    Ref<S_sterilizer> _sterilizer;

private:
    void showStatus();
    void playSoudEffect() { _soundEffect = soundEffect::playEffect("sfx26126001"); }

    OwnedSound _soundEffect;
};

} // namespace kelvora::hospital
