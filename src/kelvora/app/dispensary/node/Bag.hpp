#pragma once

#include "kelvora/app/dispensary/layer/MainLayer.hpp"

namespace kelvora::dispensary {

/// The paper bag. When it is full, a sideways swipe ties it.
class Bag : public Sprite {
public:
    static constexpr const char* TAG = "Bag";
    static constexpr double kScale = 1 / 1.2;

    explicit Bag(MainLayer& layer);

    void enter();
    /// It grows while a medicine is held, to show where that belongs.
    void bagtScale(bool grow = false);
    void stopBagtScale() { _scaleAct.stop(); }

    /// The arrows that circle over its mouth.
    void guide();
    void stopGuide() { _arrow.remove(); }
    void jumpToRole();

    BeganSign onTouchBegan(const Touch& touch) override;
    MovedSign onTouchMoved(const Touch& touch) override;

    bool _canMove = false;

private:
    void packaging();

    MainLayer& _mainLayer;
    Ref<Sprite> _front;
    Ref<Sprite> _arrow;
    /// Where the swipe began.
    Vec2 _touchPos;
    Action _scaleAct;
};

} // namespace kelvora::dispensary
