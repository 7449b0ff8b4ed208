#include "kelvora/app/hospital/node/medical/Headrest.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

/// The middle of the pillow is this far short of the crown, so that its end shows beyond the head.
constexpr double kShortOfCrown = 24;
constexpr double kSlideSeconds = 0.15;

} // namespace

Headrest::Headrest(Vec2 place) : Sprite("hospital/static/headrest.png") {
    p(place);
}

void Headrest::slideUnder(const Role& role, double feetX) {
    const double reach = std::copysign(role.ch() * role._size - kShortOfCrown, role.rotate());
    one(A::easing(A::sineOut, A::moveTo(kSlideSeconds, {feetX + reach, py()})));
}

} // namespace kelvora::hospital
