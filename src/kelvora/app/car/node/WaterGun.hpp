#pragma once

#include "engine/scene/DrawNode.hpp"
#include "kelvora/app/car/node/WashTool.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::car {

/// The gun on the hose. It comes twice: against the germs, and to rinse the foam off the body.
class WaterGun : public WashTool {
public:
    explicit WaterGun(MainLayer& layer);

    void onRender() override;
    void update(double) override { loadLine(); }

    void enterStage();
    void outStage(Callback gone = {});

    /// Where the spray hits, in the world.
    Vec2 aim() const { return _waterJudgeNode->worldpoint(); }
    /// Whether the spray sound plays and is the gun's own still, not fading away after a release.
    bool isSpraySoundHeld() const { return _workSnd.isPlaying(); }

    void movePos(Vec2 finger) override;

    BeganSign onTouchBegan(const Touch& touch) override;
    MovedSign onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onPickUp() override;
    /// It comes to the finger only with the first move.
    void grab(Vec2 finger) override { _startPos = finger; }
    void onRelease() override;

private:
    enum class ClickSound { Touch = 1, Release = 3 };

    void loadDisplay();
    void loadLine();
    void loadWater();
    void loadParticle();

    void startSpray();
    void stopSpray();
    void playParticle();
    void stopParticle();
    /// The touch clicks; the release is silent.
    void playClickSound(ClickSound id);
    void playWorkSnd();
    void stopPlayWorkSnd();
    void recoverInit();
    /// Where the finger has gone far enough from the last drops, off the ambulance, it leaves more.
    void leaveDrops();

    void openTouchCheckCrash();
    void stopCheckCrashAction() { _checkCrashAction.stop(); }
    void collisionDetection();
    void sprayGerms();
    void rinseFoam();

    const Vec2 _enterPos;
    const Vec2 _quitPos;
    /// From the start of an exit to the start of the next entrance: every touch is ignored meanwhile.
    bool _isFinsh = false;
    /// Where the last drops were left.
    Vec2 _startPos;
    /// The latest touch point.
    Vec2 _endPos;

    /// The picture that stands in for its own while it sprays.
    Ref<Node> _gun2;
    /// The hose's two ends: on the gun, and below the screen.
    Ref<Node> _dot1;
    Ref<Node> _dot2;
    Ref<DrawNode> _line;
    Ref<Node> _waterJudgeNode;
    Ref<ParticleSystem> _particle;
    bool _hasParticle = false;
    Action _checkCrashAction;
    /// Plays once, as long as any hold; it fades out over 0.2 s when the gun is let go and is forgotten.
    HeldSound _workSnd;
    /// Whether the spray sound is on: it is switched on only when off, and off only when on.
    bool _isPlaySound = false;
};

} // namespace kelvora::car
