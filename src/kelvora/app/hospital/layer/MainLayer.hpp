#pragma once

#include "engine/audio/Sound.hpp"
#include "host/life/LifeLayer.hpp"
#include "kelvora/app/hospital/layer/PropRegistry.hpp"
#include "kelvora/com/SceneParams.hpp"

namespace host {
class BasePopup;
class ScreenIcons;
} // namespace host

namespace kelvora::hospital {

using namespace host;

class ButtonLayer;
class PhonePopup;

/// The floor that is shown, the phone over it, and the popups over both.
class MainLayer : public LifeLayer, public PropRegistry {
public:
    /// The hospital's name in the saved world.
    static constexpr const char* kSceneId = "hospital";

    MainLayer(Scene& scene, HospitalSceneParams params);

    void onRender() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override { _hasDoGameOver = true; }

    ButtonLayer& getButtonLayer() const;

    /// From now on nothing in the hospital takes a touch or the back key: the scene is about to be left.
    void closeTouchAll();
    /// Closes the popup that is open; without one, brings the lift into view.
    void goBack();
    /// Builds the hospital anew at the same place, for a window that has changed its shape. It does nothing while the
    /// child holds something or is being shown something.
    void refit();

    /// Shows the other floors above and below this one, for a ride, with the lift's shaft on each if asked.
    void loadFalseFloor(bool withLift);
    /// That floor takes the place of the one shown, at the same x. At the end of a ride, its furniture fades in
    /// (`isFurnish`) and the lift opens on the icons that come back (`isArrive`).
    void enterNextFloor(int floor, bool isFurnish = false, bool isArrive = false);

    /// Shows the popup over a world that takes no touch, without icons and controls, until it closes.
    void openPopup(Owned<BasePopup> popup);
    void loadElevatorPopup();
    void loadMicroscopePopup();
    /// Once a popup has closed: points at the lift again, if somebody waits in it.
    void openGuide();

    const int _minFloorNum;
    const int _maxFloorNum;
    /// From the choice of a floor until that floor stands.
    bool _isFloorScroll = false;
    /// The scene is being left.
    bool _hasDoGameOver = false;
    Sound _bgm;
    Ref<BasePopup> _popup;
    Ref<PhonePopup> _phonePopup;

private:
    WorldNode& buildFloor(int floor);
    /// Whether the child is free to open a popup or to move the view.
    bool isIdle() const;
    void showLift();

    const HospitalSceneParams _params;
    Ref<ScreenIcons> _icons;
    Action _liftShown;
    bool _touchClosed = false;
    /// The last one that the microscope showed.
    int _specimen = 0;
};

/// The main layer of the running hospital; throws in any other scene.
MainLayer& mainLayer();

} // namespace kelvora::hospital
