/*
 * Lets a dab of foam grow, swell gently until it is rinsed, and then slide down and fade. The
 * rinse does not touch the list that holds the foam; removeFromTable does that as a separate step.
 */
#include "kelvora/app/car/node/Bubble.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/T.hpp"
#include "kelvora/app/car/node/Window.hpp"

namespace kelvora::car {
namespace {

constexpr int kPictures = 3;
constexpr int kMostTilt = 25;
constexpr double kGrowSeconds = 0.25;
constexpr double kSwell = 1.06;
constexpr double kRinseSeconds = 0.3;
constexpr Vec2 kRinseSlide{0, -36};

} // namespace

Bubble::Bubble(MainLayer& layer, Vec2 pos, double scaleNum)
    : Sprite(D::numbered("car/bubble/", RD::number(1, kPictures))), _layer(layer), _scaleNum(scaleNum) {
    p(pos).rotate(RD::number(-kMostTilt, kMostTilt)).scale(0);
    const double breath = RD::number(7, 12) / 10.0;
    line({A::easing(A::backOut, A::scaleTo(kGrowSeconds, scaleNum)),
          A::cycle({A::easing(A::sineInOut, A::scaleTo(breath, scaleNum * kSwell)),
                    A::easing(A::sineInOut, A::scaleTo(breath, scaleNum))})});
}

void Bubble::removeBubble(Callback done) {
    // A repeated call returns here, and its callback is dropped.
    if (std::exchange(_isConllision, true)) return;
    // The swelling repeats without end and would work against the shrinking.
    stopAllActions();
    line({A::easing(A::sineIn, A::union_({A::moveBy(kRinseSeconds, kRinseSlide),
                                          A::scaleTo(kRinseSeconds, _scaleNum / 2), A::fadeOut(kRinseSeconds)})),
          A::fn(std::move(done))});
}

void Bubble::removeFromTable() {
    // As long as a window exists, foam is looked up in the window's list, otherwise in the
    // layer's.
    T::removeOrder(_layer._carWindow ? _layer._carWindow->_bubbleTb : _layer._bubbleTb, this);
    remove();
}

} // namespace kelvora::car
