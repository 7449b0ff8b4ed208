/*
 * Moves the basket in and out at the right, and makes it grow, shrink and bounce for the medicine
 * being carried.
 */
#include "kelvora/app/dispensarymedicine/node/Basket.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/com/tools/Nodes.hpp"
#include "kelvora/com/tools/Squashes.hpp"

namespace kelvora::dispensarymedicine {

using namespace duredirodoz;

void Basket::enter(double time) {
    soundEffect::playEffect("sfx29803008");
    // Set after the slide, so that later growing and bouncing start from the basket's bottom
    // centre.
    const auto standOnBottom = [this] { DispensaryTools::changeAnchorP(*this, {0.5, 0}); };
    line({A::easing(A::elasticOut(), A::moveTo(time, {555.4 + X_OFFSET, py()})), A::fn(standOnBottom)});
}

void Basket::exit() {
    one(A::easing(A::elasticOut(), A::moveBy(0.8, {400, 0})));
}

void Basket::basketScale(bool grow) {
    // A quick pick-up and release would otherwise leave two scalings running against each other.
    stopBasketScale();
    _scaleAct = one(A::scaleTo(0.1, grow ? 1.1 : 1));
}

void Basket::basketRot() {
    DispensaryTools::bounceAction(*this);
}

void Basket::stopBasketRot() {
    DispensaryTools::stopBounceAction(*this);
}

} // namespace kelvora::dispensarymedicine
