#pragma once

#include "kelvora/app/hospital/node/entrances/S_baseSecondaryEntrance.hpp"

namespace kelvora::hospital {

/// The dispensary's computer. The medicines of its mini-game come back as a bag on the pick-up desk.
class S_entrance_dispensary : public S_baseSecondaryEntrance {
public:
    static constexpr const char* TAG = "S_entrance_dispensary";

    explicit S_entrance_dispensary(const Params& params);

    void onRender() override;
    void finishFeedbackEvent(const SecondLayerInfo& info) override;
};

} // namespace kelvora::hospital
