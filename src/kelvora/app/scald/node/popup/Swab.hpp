#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora::scald::popup {

class TakeDrugPopup;

/// The small swab, which catches the ointment under the nozzle.
class Swab : public engine::Sprite {
public:
    explicit Swab(TakeDrugPopup& main);

    void enter(engine::Vec2 pos, engine::Callback entered);
    /// Goes for the ointment after `delayTime`, and closes the popup once it has it.
    void takeDrugAct(double delayTime);

private:
    void loadDrug();

    TakeDrugPopup& _main;
};

} // namespace kelvora::scald::popup
