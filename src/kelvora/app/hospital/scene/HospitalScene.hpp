/*
 * Makes the screen controls and then the world when rendered, and hands the back key to the world.
 * Both getters dereference what rendering made, so call neither earlier.
 */
#pragma once

#include "kelvora/app/hospital/layer/ButtonLayer.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"

namespace kelvora::hospital {

/// The hospital: its world under its screen controls.
class HospitalScene : public Scene {
public:
    explicit HospitalScene(HospitalSceneParams params);

    void onRender() override;
    void onBackKey() override;

    MainLayer& getMainLayer() const { return *_main; }
    ButtonLayer& getButtonLayer() const { return *_button; }

private:
    const HospitalSceneParams _params;
    Ref<MainLayer> _main;
    Ref<ButtonLayer> _button;
};

} // namespace kelvora::hospital
