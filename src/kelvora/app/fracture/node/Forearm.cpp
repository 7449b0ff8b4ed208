#include "kelvora/app/fracture/node/Forearm.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"

namespace kelvora::fracture {

using namespace duredirodoz;
using namespace host;

namespace {

/// On a child's arm: from the shoulder to the break, and from the middle of the hand to the fingertips.
constexpr double kShoulderToBreak = 28;
constexpr double kFingerLength = 9;
constexpr double kThrobSeconds = 0.45;

} // namespace

double Forearm::stretchOf(const RoleFigure& figure) {
    return (physiqueOf(figure.member().category).armLength + kFingerLength) /
           (physiqueOf(RoleCategory::Child).armLength + kFingerLength);
}

void Forearm::onRender() {
    _figure.setHolding(_side, true);
    py(-kShoulderToBreak * stretchOf(_figure));
    D::img("fracture/patient/bump.png").to(*this);
    D::img("fracture/patient/ache.png")
        .to(*this)
        .cycle({A::easing(A::sineInOut, A::scaleTo(kThrobSeconds, 0.85)),
                A::easing(A::sineInOut, A::scaleTo(kThrobSeconds, 1))});
}

void Forearm::bandage() {
    // A proud patient waves the right arm, if it is free; the left one stays held out to be admired.
    if (_side == Side::Right) _figure.setHolding(_side, false);
    removeAllChildren();
    D::img("fracture/patient/cast.png").to(*this).scaleY(stretchOf(_figure));
}

} // namespace kelvora::fracture
