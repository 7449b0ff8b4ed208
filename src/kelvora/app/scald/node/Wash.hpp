#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora::scald {

class Chill;

/// The basin. A swipe to the right closes its drain, and it fills while the hand is showered.
class Wash : public engine::Sprite {
public:
    static constexpr const char* TAG = "Wash";

    explicit Wash(Chill& layer);

    void onRender() override;

    bool isClosed() const { return _fish; }
    /// Lets the water rise to what `nowTime` seconds of showering have brought.
    void waterUpEvent(double nowTime);

    engine::BeganSign onTouchBegan(const engine::Touch& touch) override;
    engine::MovedSign onTouchMoved(const engine::Touch& touch) override;

private:
    void closeDrain();
    void loadWater();
    void pauseWater(double seconds);

    Chill& _mainLayer;
    engine::Ref<engine::Sprite> _downriver;
    engine::Ref<engine::Sprite> _water;
    engine::Ripple _wave;
    double _startX = 0;
    double _waterSize = 0;
    /// The drain is closed.
    bool _fish = false;
    bool _canAddWaterLock = false;
};

} // namespace kelvora::scald
