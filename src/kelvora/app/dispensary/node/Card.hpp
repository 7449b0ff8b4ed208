#pragma once

#include "kelvora/app/dispensary/layer/MainLayer.hpp"

namespace kelvora::dispensary {

/// The patient's card: dragged into the reader in stage 1, and pulled up out of it in stage 3.
class Card : public Sprite {
public:
    static constexpr const char* TAG = "Card";

    explicit Card(MainLayer& layer);

    /// From the patient's hand to its place above the reader.
    void jumpToCardReader();
    /// A pulse in stage 1, a pulling finger in stage 3.
    void guide();
    void stopGuide();

    BeganSign onTouchBegan(const Touch& touch) override;
    MovedSign onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    bool _canMove = false;

private:
    void beginEvent1(Vec2 finger);
    void moveEvent1(Vec2 finger);
    void endEvent1();
    void beginEvent2(Vec2 finger);
    void moveEvent2(Vec2 finger);
    void endEvent2();

    void floating();
    void holdAt(Vec2 finger);
    void detectCollision();
    void insertToCardReader();
    void jumpToOldPos();
    void pullOut();
    void jumpToRole();

    MainLayer& _mainLayer;
    const Vec2 _initPos;
    /// Stage 3: where the finger was at the touch's last event.
    Vec2 _touchPos;
    /// Stage 1: the hovering over the reader.
    Action _floatAction;
};

} // namespace kelvora::dispensary
