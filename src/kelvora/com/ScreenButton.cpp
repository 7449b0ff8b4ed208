/*
 * Shrinks under a finger, springs back on release, and runs the callback if the release lies on
 * the button.
 */
#include "kelvora/com/ScreenButton.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"

namespace kelvora {

using namespace duredirodoz;

namespace {

constexpr double kPressedScale = 0.88;

} // namespace

ScreenButton::ScreenButton(std::string_view image, Callback tapped) : Sprite(image), _tapped(std::move(tapped)) {
    bindTouch();
}

BeganSign ScreenButton::onTouchBegan(const Touch&) {
    if (_isTouch) return SIGN_TOUCH_BEGAN_REFUSED;
    soundEffect::playEffect("sfx26100012");
    one(A::scaleTo(0.06, kPressedScale));
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

void ScreenButton::onTouchEnded(const Touch& touch) {
    one(A::easing(A::backOut, A::scaleTo(0.15, 1)));
    // Undoes the shrinking: at scale 0.88 a 100-wide button measures 88, and dividing by 0.88
    // restores the full 100.
    if (worldBox().scaled(1 / scaleX(), 1 / scaleY()).contains(touch.point)) _tapped();
}

} // namespace kelvora
