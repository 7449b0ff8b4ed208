/*
 * Declares a hanging lamp whose light is a separate sprite, switched by one action and made to
 * breathe by another, so that each can be stopped alone.
 */
#pragma once

#include "kelvora/app/hospital/node/leisure/HangingLamp.hpp"

namespace kelvora::hospital {

/// The warming lamp over the serving counter. Its light breathes.
class S_kitchen_lamp : public HangingLamp {
public:
    static constexpr const char* TAG = "S_kitchen_lamp";

    explicit S_kitchen_lamp(const Params& params);

private:
    void loadLight() override;
    void openLight() override;
    void closeLight() override;
    Step bounce() const override;

    void breathAct();
    void stopBreathAct() { _lightBreathAct.stop(); }
    void stopLightAct() { _lightAct.stop(); }

    Ref<Sprite> _light;
    // Holds the switching in either direction, so that a new switch can stop the last.
    Action _lightAct;
    Action _lightBreathAct;
};

} // namespace kelvora::hospital
