/*
 * Draws the wanted animals at the start and shows them one at a time in a floating bubble. EyeTest
 * calls nextDemand() after each find; when the list has run out, the bubble shrinks away and
 * reports back through finishEvent().
 */
#include "kelvora/app/vision/node/DemandBox.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/T.hpp"

#include <numeric>

namespace kelvora::vision {
namespace {

/// From the middle of the bubble, by animal.
constexpr Vec2 kOffsets[] = {{0, 0}, {0, 5}, {0, 15}, {2, 10}, {0, 10}, {-5, 10}, {0, 10}, {-10, 15}, {0, 15}, {0, 15}};
constexpr Vec2 kTickOffset{0, 10};
constexpr int kDemandCount = 3;

} // namespace

DemandBox::DemandBox(EyeTest& main) : Sprite("vision/test/ui/frame.png"), _main(main) {}

std::string DemandBox::pictureOf(int animal) {
    return D::numbered("vision/test/ui/", animal);
}

void DemandBox::onRender() {
    std::vector<int> animals(std::size(kOffsets));
    std::iota(animals.begin(), animals.end(), 1);
    // Each drawn number leaves the pool, so no animal is asked for twice.
    for (int drawn = 0; drawn < kDemandCount; ++drawn)
        T::removeOrder(animals, _demands.emplace_back(T::random(animals)));
    createDemand();
}

void DemandBox::enterAct(Callback entered) {
    const auto swellTo = [](double factor) { return A::easing(A::sineOut, A::scaleTo(0.4, factor)); };
    soundEffect::playEffect("sfx29803027");
    // EyeTest sets the scale to 0 beforehand. The float cycle starts before `entered` is called,
    // and does not hold it up.
    line({swellTo(1), A::fn([=, this] { _floatAct = cycle({swellTo(0.98), swellTo(1)}); }), A::fn(std::move(entered))});
}

void DemandBox::nextDemand() {
    // The tick borrows the animal's node, so createDemand() has to put back both picture and
    // place.
    _demandNode->p(centre() + kTickOffset).display("atm/machine/screen/2.png");
    _demandNode->line({A::easing(A::backOut, A::scaleTo(0.4, 1.5)), A::fn([this] { createDemand(); })});
}

void DemandBox::createDemand() {
    if (_demands.empty()) {
        // The float also works on the scale and would pull against the shrinking.
        _floatAct.stop();
        line({A::easing(A::sineIn, A::scaleTo(0.4, 0)), A::remove()});
        _main.finishEvent();
        return;
    }
    _nowDemand = _demands.front();
    _demands.erase(_demands.begin());
    if (_demandNode) {
        // Starts from 0.6 because the tick has left the node at 1.5.
        _demandNode->scale(0.6).one(A::easing(A::sineOut, A::scaleTo(0.2, 1)));
    } else {
        _demandNode = D::img().to(*this);
    }
    // Animals count from 1 and offsets from 0: animal 4 takes kOffsets[3], which is {2, 10}.
    _demandNode->display(pictureOf(_nowDemand)).p(centre() + kOffsets[_nowDemand - 1]);
}

} // namespace kelvora::vision
