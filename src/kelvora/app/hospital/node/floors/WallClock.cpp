/*
 * Shows the device's time with two hands that turn about the middle of the dial. `onRender` builds
 * the hands before `setHands` first turns them, and a repeating action then sets them again each
 * second.
 */
#include "kelvora/app/hospital/node/floors/WallClock.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "engine/scene/Director.hpp"

namespace kelvora::hospital {

using namespace duredirodoz;

namespace {

constexpr double kCapZ = 10;
constexpr double kMinuteHandScale = 1.3;
constexpr double kDegreesPerHour = 30;
constexpr double kDegreesPerMinute = 6;

} // namespace

WallClock::WallClock() : Sprite("hospital/1/static/clock/1.png") {}

void WallClock::onRender() {
    D::img("hospital/1/static/clock/3.png").to(*this, kCapZ).p(centre());
    _hourHand = D::img("hospital/1/static/clock/4.png").to(*this).p(centre()).anchor(0.5, 0);
    _minuteHand = D::img("hospital/1/static/clock/5.png").to(*this).p(centre()).anchor(0.5, 0).scale(kMinuteHandScale);

    // Set at once, since the cycle waits a second before its first call.
    setHands();
    cycle({A::delay(1), A::fn([this] { setHands(); })});
}

void WallClock::setHands() {
    const auto [hour, minute] = Director::get().localTime();
    // At 15:30 this gives 30 * 3.5 = 105 degrees.
    _hourHand->rotate(kDegreesPerHour * (hour % 12 + minute / 60.0));
    _minuteHand->rotate(kDegreesPerMinute * minute);
}

} // namespace kelvora::hospital
