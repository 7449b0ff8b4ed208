#pragma once

#include "engine/audio/Sound.hpp"
#include "kelvora/app/car/node/WashTool.hpp"

namespace kelvora::car {

/// The last tool: it dries the ambulance, and its exit ends the game.
class Rag : public WashTool {
public:
    /// How far beyond the right edge it comes from and goes to.
    static constexpr double kOffScreen = 300;

    Rag(MainLayer& layer, std::string_view imgName) : WashTool(layer, imgName) {}

    void onEnterTransitionFinish() override { enterStage(); }

    void movePos(Vec2 finger) override;

protected:
    void onPickUp() override;
    void grab(Vec2 finger) override;
    void onDrag() override;
    void onRelease() override;

private:
    void enterStage();
    void outStage();
    void erase(Vec2 finger);
    static Vec2 limitBoundary(Vec2 place);

    void scaleGuide();
    void stopScaleGuide();
    void workAction();
    void stopWorkAction();
    void playMoveSoundEffect();
    void stopPlayMoveSoundEffect() { _workSound = {}; }
    void loadWaterParticle();

    /// Where the last wipe ended.
    Vec2 _startPos;
    Action _workAct;
    Action _guideTimer;
    OwnedSound _workSound;
    Ref<ParticleSystem> _waterParticle;
};

} // namespace kelvora::car
