#pragma once

#include "kelvora/app/dispensary/layer/MainLayer.hpp"

namespace kelvora::dispensary {

/// A medicine on its way from the basket into the bag.
class Medicine : public Sprite {
public:
    static constexpr const char* TAG = "Medicine";

    /// How it lies in the basket.
    struct Place {
        Vec2 oldPos;
        double oldAngle;
    };

    Medicine(MainLayer& layer, int id, const Place& place);

    BeganSign onTouchBegan(const Touch& touch) override;
    MovedSign onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// Neither held nor in the air.
    bool liesInBasket() const { return _canMove && parent() != &_mainLayer; }

    const int _id;

private:
    void detectCollision();
    void jumpToOldPos();
    void jumpToBag();
    void dropIntoBag(double shift);
    void landInBag();
    void bagShake() const;

    MainLayer& _mainLayer;
    /// Its place in the basket, to which it flies back.
    const Vec2 _oldPos;
    /// Behind the basket's front.
    const double _oldZIndex = 1;
    const double _oldAngle;
    bool _canMove = true;
};

} // namespace kelvora::dispensary
