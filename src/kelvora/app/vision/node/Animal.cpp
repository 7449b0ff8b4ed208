/*
 * Gives an animal its answers to the magnifier: a shake for a wrong find and a cheer before it
 * leaves.
 */
#include "kelvora/app/vision/node/Animal.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"

namespace kelvora::vision {

using namespace duredirodoz;

Animal::Animal(int index) : Sprite("vision/test/frame/animal/" + std::to_string(index) + "/1.png"), _index(index) {}

void Animal::shake() {
    // Probes come faster than a shake lasts, so those during a shake are ignored.
    if (_lockShacking) return;
    soundEffect::playEffect("sfx29803029");
    // The moves add up to zero (-5 + 10 - 8 + 3), so the animal does not drift.
    _lockShacking =
        line({A::moveBy(0.1, {-5, 0}), A::moveBy(0.2, {10, 0}), A::moveBy(0.16, {-8, 0}), A::moveBy(0.06, {3, 0})});
}

void Animal::leave() {
    _correctGuideAct.stop();
    soundEffect::playEffect("sfx26136024");
    line({A::cycle({A::scaleTo(0.2, 1.1), A::scaleTo(0.2, 1)}, 2),
          A::fn([] { soundEffect::playEffect("sfx29803030"); }), A::remove()});
}

} // namespace kelvora::vision
