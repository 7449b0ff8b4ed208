#pragma once

#include "kelvora/app/car/node/WashTool.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::car {

/// The small gun that rinses the foam off the windscreen. It leaves by itself as soon as the glass is clean.
class WindowWaterGun : public WashTool {
public:
    explicit WindowWaterGun(MainLayer& layer);

    void onRender() override { loadDisplay(); }
    void onEnterTransitionFinish() override { enterStage(); }

    /// Where the jet hits, in the world.
    Vec2 aim() const { return _helpNode->worldpoint(); }

    void movePos(Vec2 finger) override { p(limitBoundary(finger)); }

protected:
    void onPickUp() override;
    /// The gun jumps to the finger, beyond its bounds.
    void grab(Vec2 finger) override;
    void onDrag() override;
    void onRelease() override;

private:
    void loadDisplay();
    void enterStage() {
        springInLoudly(_enterPos, [this] { scaleGuide(); });
    }
    void outStage(Callback gone = {});
    static Vec2 limitBoundary(Vec2 place);
    void scaleGuide();
    void stopScaleGuide();

    void chengeOpenState();
    void changeCloseState();
    void loadWaterParticle();
    void removeWaterParticle() { endSpray(_waterParticle); }
    void openWaterDropTimer();
    void closeWaterDropTimer() { _waterDropTimer.stop(); }
    void loadWaterDrops();
    void splash(const char* effect, double z);

    void detectCollision();
    void onRinsed(Bubble& bubble);
    void playGunEffect() { _workSnd.start(); }
    void stopGunEffect() { _workSnd.stop(0); }

    const Vec2 _enterPos;
    const Vec2 _quitPos;
    Ref<Node> _helpNode;
    Ref<ParticleSystem> _waterParticle;
    /// Frames since the touch began.
    int _index = 0;
    Action _waterDropTimer;
    /// Plays once, as long as any hold, and at most once a touch.
    HeldSound _workSnd;
    Action guideTimer;
};

} // namespace kelvora::car
