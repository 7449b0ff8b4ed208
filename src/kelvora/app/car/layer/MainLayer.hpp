#pragma once

#include "kelvora/app/car/config/BacteriaConfig.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"

namespace kelvora::car {

class Bacteria;
class Bubble;
class Car;
class WashBrush;
class WaterGun;
class Window;
class WindowDetergent;
class WindowWaterGun;

/// The car wash: germs are sprayed off the ambulance, its windscreen is washed, then its body is foamed, rinsed and
/// dried. Each node reports here when its share is done, and the layer brings the next.
class MainLayer : public BaseSecondLayer {
public:
    static constexpr const char* kSceneName = "CarScene";

    /// The values of `_stageIndex`.
    enum WashPhase { kGermPhase = 1, kWindowPhase, kBodyPhase };

    using BaseSecondLayer::BaseSecondLayer;

    void onRender() override;
    void onStart() override { startGame(); }
    /// Begins the phase of `_stageIndex`.
    void startGame();

    // Germs

    void removeBacteriaFrome(const Bacteria* target);
    void createNewbacteria();
    void isFinishPhaseOne();

    // The windscreen

    void loadWindowDetergent();
    void removeWindowDetergent();
    void loadWindowWaterGun();
    void removeWindowWaterGun();
    void isFinishPhaseTwo();

    // The body

    void loadBubble(Vec2 world);
    void waterGunBubbleEnter();
    void judgeBubbleOver();
    void gameOver() { finishIncentive(); }

    Ref<Car> _car;
    /// The living germs, oldest first.
    std::vector<Ref<Bacteria>> _bacteriaTb;
    /// The germs that have finished dying.
    int _killBacteriaNum = 0;
    bool _isFinshKillBacteria = false;

    Ref<Window> _carWindow;
    Ref<WindowDetergent> _windowDetergent;

    /// The foam on the body.
    std::vector<Ref<Bubble>> _bubbleTb;

private:
    void initData();
    void loadBg();
    void loadCar();
    void loadWaterGun();

    void carEnter();
    void addBacterias();
    /// The germ of the next spawn point, not yet born; null once all points are used.
    Bacteria* loadNextBacteria();
    Bacteria& loadBacteria(std::string_view type, Vec2 pos);
    static std::string_view getBacteriaType();
    void randomPlayFreeAnimation();
    void stopPlayFreeAnimation() { _freeAction.stop(); }
    void playFreeAnimation();

    void loadCarWindow();
    void loadWashBrush();
    void loadRag();

    /// The spawn points, shuffled where they are kept.
    std::span<Vec2> _bacteriaPosTb;
    int _bacteriaPosIndex = 0;
    int _stainAllNum = 0;
    Action _freeAction;

    Ref<Node> _bgParticle;
    Ref<WaterGun> _waterGun;
    Ref<WindowWaterGun> _windowWaterGun;
    Ref<WashBrush> _washBrush;
};

} // namespace kelvora::car
