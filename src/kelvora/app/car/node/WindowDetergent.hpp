#pragma once

#include "engine/audio/Sound.hpp"
#include "kelvora/app/car/node/WashTool.hpp"

#include <optional>

namespace kelvora::car {

/// The spray bottle that foams the windscreen.
class WindowDetergent : public WashTool {
public:
    /// Its way off the screen.
    static constexpr Vec2 kSlide{500, 0};

    WindowDetergent(MainLayer& layer, std::string_view imgName) : WashTool(layer, imgName) {}

    void onRender() override { loadDisplay(); }
    void onEnterTransitionFinish() override { enterStage(); }

    /// Where the foam lands, in the world.
    Vec2 aim() const { return _helpNode->worldpoint(); }

    void movePos(Vec2 finger) override { p(limitBoundary(finger + *_offset)); }

protected:
    void onPickUp() override;
    /// It comes to the finger only with the first move.
    void grab(Vec2) override {
        if (!_offset) _offset = getMoveOffset();
        p(limitBoundary(point()));
    }
    void onDrag() override;
    void onRelease() override;

private:
    void loadDisplay();
    void enterStage() {
        springInLoudly(point() - kSlide, [this] { scaleGuide(); });
    }
    void outStage();
    void scaleGuide();
    void stopScaleGuide();

    /// From the finger to the bottle's place, as it is held.
    Vec2 getMoveOffset() const;
    Vec2 limitBoundary(Vec2 place) const;

    void playAnimation();
    void stopAnimation();
    void loadBubbleParticle();
    void removeBubbleParticle() { endSpray(_bubbleParticle); }
    void playDetergentEffect();
    void stopDetergentEffect();

    /// The drag limit goes by the bottle alone, not by the spray and the trigger.
    const bool _notCascade = true;
    /// The grip offset, worked out at the first touch.
    std::optional<Vec2> _offset;
    Ref<Node> _helpNode;
    /// The trigger, and its pumping.
    Ref<Node> _handle;
    Action _animateAct;
    Ref<ParticleSystem> _bubbleParticle;
    /// One puff's sound, and the wait for the next.
    OwnedSound _gunSound;
    Action _delayAct;
    Action _guideTimer;
};

} // namespace kelvora::car
