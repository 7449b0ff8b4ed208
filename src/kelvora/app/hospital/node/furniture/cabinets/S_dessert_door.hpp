#pragma once

#include "duredirodoz/Sound.hpp"
#include "host/props/S_baseDoor.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The dessert cabinet's door. The cabinet itself judges what is dropped on it.
class S_dessert_door : public S_baseDoor {
public:
    static constexpr const char* TAG = "S_dessert_door";

    explicit S_dessert_door(const Params& params);

    void initData() override { showStatus(); }
    /// Only a touch moves it.
    void changeStatus(std::optional<int>) override {}

    void openDoor() override;
    void closeDoor() override;
    /// The cooler's purr begins anew; it plays out even when the door shuts.
    void playSoudEffect();

private:
    void showStatus();

    /// The purr while it plays.
    Sound _soundEffect;
    Action _soundEnd;
};

} // namespace kelvora::hospital
