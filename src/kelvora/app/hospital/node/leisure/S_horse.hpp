#pragma once

#include "engine/audio/Sound.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A rocking horse for one role, who rides until it is picked up. Free, it rocks for a while when tapped.
class S_horse : public StaticNode {
public:
    static constexpr const char* TAG = "S_horse";
    /// The values of `_status`.
    enum Status { Free = 0, Ridden = 1 };

    explicit S_horse(const Params& params);

    void loadOther() override;
    void onEnterTransitionFinish() override;
    void onExitTransitionStart() override { _snd = {}; }
    /// The head reaches above the horse's box.
    bool hitTest(Vec2 world) const override { return StaticNode::hitTest(world) || isPaintedAt(world); }
    Answer staticJudgeNode(Movable& node) override;
    bool onTouchBegan2(const Touch& touch) override;
    void roleTouchBegan(Role& role) override;

    /// A tall rider lets go of what it holds; a small one is handed nothing more.
    static void partNodeFall(Role& role);

    OwnedSound _snd;

private:
    void workAction(Role& role);
    void stopWork();
    void loadParticle();

    Ref<ParticleSystem> _particle;
    Action _workAct;
    Action _nodAct;
    bool _isTouch = false;
};

} // namespace kelvora::hospital
