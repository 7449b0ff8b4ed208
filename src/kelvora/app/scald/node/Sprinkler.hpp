#pragma once

#include "engine/audio/Sound.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::scald {

class Chill;

/// The shower head on its hose. It sprays while it is held.
class Sprinkler : public DraggedTool {
public:
    static constexpr const char* TAG = "Sprinkler";

    Sprinkler(std::string_view imgName, Chill& layer);

    void onRender() override;
    void onExitTransitionStart() override { _updataSch.stop(); }

    void moveIn();
    /// Stops the water and leaves, even out of the child's hand; then calls back and removes itself.
    void finishEvent(engine::Callback gone);

    /// Where the water lands.
    const engine::Node& crashNode() const { return *_crashNode; }

protected:
    void onPickUp() override;
    void onDrag() override;
    void onRelease() override;

private:
    void tick();
    void drawHose();
    void stopWater();
    void startSplash();
    void stopSplash();
    engine::Vec2 splashPoint() const;

    Chill& _main;
    engine::Ref<engine::Node> _crashNode;
    engine::Ref<engine::Node> _pipeTailNode;
    engine::Ref<engine::Node> _drawNode;
    engine::Ref<engine::ParticleSystem> waterParticle;
    engine::Ref<engine::ParticleSystem> _handWater;
    engine::OwnedSound _spryWaterEffect;
    engine::Action _updataSch;
    /// Runs for a while after each start of the splash, which is left alone meanwhile.
    engine::Action _burial;
};

} // namespace kelvora::scald
