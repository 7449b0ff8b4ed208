#pragma once

#include "kelvora/app/dispensarymedicine/layer/MainLayer.hpp"

namespace kelvora::dispensarymedicine {

/// One copy of a medicine on the shelf. A listed one goes into the basket as soon as it touches it; any other is
/// shaken off.
class Medicine : public Sprite {
public:
    static constexpr const char* TAG = "Medicine";

    /// `oldPos` and `oldZIndex` are its place in the shelf strip.
    Medicine(MainLayer& layer, int id, Vec2 oldPos, double oldZIndex);

    void onRender() override;

    BeganSign onTouchBegan(const Touch& touch) override;
    MovedSign onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    bool canMove() const { return _canMove; }
    bool isInBasket() const { return _putBasket; }

    const int _id;

private:
    void keepOnScreen();
    bool isOverBasket() const;
    /// The basket test of the drag, and that of the release.
    void detectCollision();
    void detectCollision2();

    void error();
    void jumpToOldPos();
    void jumpToBasket();
    void landInBasket(const Callback& completion);
    void squash();

    MainLayer& _mainLayer;
    const Vec2 _oldPos;
    const double _oldZIndex;
    Ref<Node> _shadow;
    /// Until its shadow is made.
    bool _init = true;
    bool _canMove = true;
    bool _putBasket = false;
    /// From the pick-up until the first move.
    bool _touch = false;
    /// The finger's last point.
    Vec2 _touchPos;
};

} // namespace kelvora::dispensarymedicine
