#pragma once

#include "kelvora/app/dispensarymedicine/node/OpenBasket.hpp"

namespace kelvora::dispensarymedicine {

/// The basket that looks over the bottom of the screen, and takes the listed medicines.
class Basket : public OpenBasket {
public:
    void enter(double time = 0.8);
    void exit();

    /// It grows while a medicine is held.
    void basketScale(bool grow);
    void stopBasketScale() { _scaleAct.stop(); }

    /// The bounce that answers a landing.
    void basketRot();
    void stopBasketRot();

private:
    engine::Action _scaleAct;
};

} // namespace kelvora::dispensarymedicine
