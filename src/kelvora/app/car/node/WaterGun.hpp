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

    void enterStage() { springInAndWait(_enterPos); }
    void outStage(Callback gone = {});

    /// Where the spray hits, in the world.
    Vec2 aim() const { return _waterJudgeNode->worldpoint(); }

    /// The gun is slim, and small fingers land beside it.
    bool hitTest(Vec2 world) const override;
    void movePos(Vec2 finger) override;

protected:
    void onPickUp() override;
    /// It comes to the finger only with the first move.
    void grab(Vec2 finger) override { _startPos = finger; }
    void onRelease() override;

private:
    void loadDisplay();
    void loadLine();
    void loadWater();
    void loadParticle();

    void startSpray();
    void stopSpray();
    void recoverInit();
    void leaveDrops(Vec2 finger);

    void openTouchCheckCrash();
    void stopCheckCrashAction() { _checkCrashAction.stop(); }
    void collisionDetection();
    void sprayGerms();
    void rinseFoam();

    const Vec2 _enterPos;
    const Vec2 _quitPos;
    /// Where the last drops were left.
    Vec2 _startPos;

    /// The picture that stands in for its own while it sprays.
    Ref<Node> _gun2;
    /// The hose's two ends: on the gun, and below the screen.
    Ref<Node> _dot1;
    Ref<Node> _dot2;
    Ref<DrawNode> _line;
    Ref<Node> _waterJudgeNode;
    Ref<ParticleSystem> _particle;
    Action _checkCrashAction;
    HeldSound _workSnd;
};

} // namespace kelvora::car
