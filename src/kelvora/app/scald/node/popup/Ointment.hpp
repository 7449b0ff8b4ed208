#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora::scald::popup {

class TakeDrugPopup;

/// The tube: three swipes down twist its cap off, then two taps squeeze it.
class Ointment : public engine::Sprite {
public:
    enum class Phase { Cap, Squeeze };

    explicit Ointment(TakeDrugPopup& main) : _main(main) {}

    void onRender() override;

    void onStart();
    void startSqueeze();

    Phase phase() const { return _guideIndex; }

    engine::BeganSign onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch&) override { delayOpenGuide(); }

private:
    engine::BeganSign onLidBegan(const engine::Touch& touch);
    engine::MovedSign onLidMoved(const engine::Touch& touch);
    void twist();
    void takeLidOff();

    void squeeze();
    void dropDrug();

    void openGuide();
    void delayOpenGuide();
    void closeGuide();

    TakeDrugPopup& _main;
    engine::Ref<engine::Sprite> _body;
    engine::Ref<engine::Sprite> _lid;
    engine::Ref<engine::Sprite> _wind;
    engine::Ref<engine::Sprite> _drugMask;
    engine::Ref<engine::Sprite> _drug;
    engine::Action _delayOpenGuide;
    Phase _guideIndex = Phase::Cap;
    /// The twists, and later the squeezes, so far.
    int _touchNum = 0;
    bool _touchLock = false;
    /// Where the touch on the cap began.
    engine::Vec2 _startPos;
};

} // namespace kelvora::scald::popup
