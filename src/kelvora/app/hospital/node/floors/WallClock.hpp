#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora::hospital {

/// The clock in the reception, which shows the device's time.
class WallClock final : public engine::Sprite {
public:
    WallClock();

    void onRender() override;

private:
    void setHands();

    engine::Ref<engine::Sprite> _hourHand;
    engine::Ref<engine::Sprite> _minuteHand;
};

} // namespace kelvora::hospital
