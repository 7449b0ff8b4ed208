#pragma once

#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Canvas.hpp"
#include "engine/scene/Sprite.hpp"

namespace kelvora::car {

/// The ambulance: muddy at first, wet after the foam, and dry at last.
class Car : public engine::Sprite {
public:
    Car(engine::Vec2 enterPos, double size);

    void onRender() override;

    /// Drives to its place.
    void enter(engine::Callback arrived = {});
    /// The mud fades away.
    void cleaning();
    /// The water stains appear.
    void loadRenderTexture();
    /// Wipes the water away between two world points.
    void erase(engine::Vec2 from, engine::Vec2 to);

    /// Where foam can stick, and where the rag has yet to wipe, in the car's space.
    static std::vector<engine::Vec2> getBubblePos();
    const std::vector<engine::Vec2>& getErasePoint() const { return _erasePointTb; }

    bool _isClean = false;

private:
    void loadDisplay();
    void loadDirty();
    static std::span<const engine::Vec2> getWaterLoggingPosTb();
    void drawWaterlogging();
    void isFinish(engine::Vec2 world);
    void removeRenderTexture();

    const engine::Vec2 _enterPos;
    const double _size;
    engine::Ref<engine::ParticleSystem> _particle;
    std::vector<engine::Ref<engine::Node>> _dirtieTb;
    engine::Ref<engine::Canvas> _renderTexture;
    /// The erase points not yet wiped, and how many there were.
    std::vector<engine::Vec2> _erasePointTb;
    std::size_t _erasePointTbLen;
};

} // namespace kelvora::car
