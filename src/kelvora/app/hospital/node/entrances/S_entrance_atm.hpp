#pragma once

#include "kelvora/app/hospital/node/entrances/S_baseSecondaryEntrance.hpp"

namespace kelvora::hospital {

/// The cash machine. What was withdrawn in its mini-game comes out of the slot.
class S_entrance_atm : public S_baseSecondaryEntrance {
public:
    static constexpr const char* TAG = "S_entrance_atm";

    explicit S_entrance_atm(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override { return placeFloor(node); }
    void finishFeedbackEvent(const SecondLayerInfo& info) override;

private:
    void createBanknote(int count = 1);
};

} // namespace kelvora::hospital
