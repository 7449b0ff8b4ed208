/*
 * Builds a mask, a framed picture and a close button, and runs them through one opening and one
 * closing. `onRender` must come before `enter`, which animates the parts it made. Taps reach
 * `quit` through `dismiss`, which `_isTouch` can hold back; a direct call of `quit` is not held
 * back. The closing runs only once, and ends with the popup removing itself.
 */
#include "host/popup/BasePopup.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"

namespace host {
namespace {

constexpr Color kMaskColor{59, 51, 85};
constexpr double kMaskSeconds = 0.3;
constexpr double kArrivingSeconds = 0.5;
constexpr double kSpringFrom = 0.6;
constexpr double kShrinkSeconds = 0.1;

constexpr double kButtonDepth = 20;
/// From the top right corner of the panel.
constexpr Vec2 kButtonOffset{-12, -16};
constexpr double kButtonReach = 1.25;

} // namespace

void BasePopup::onRender() {
    contentSize(V.size());
    bindTouch({.multiTouch = true});
    _mask = Tool::loadMask(V.size(), kMaskColor, 0).to(*this).p(V.centre());
    // The frame comes before the button, which is placed by `panelBox` and so by default needs
    // `_frame`.
    loadDisplay();
    loadButton();
}

void BasePopup::loadDisplay() {
    _frame = D::img(_frameName).to(*this, kFrameDepth).p(V.centre());
}

void BasePopup::loadButton() {
    const Rect panel = panelBox();
    _button = D::img("common/button/close.png").to(*this, kButtonDepth);
    _button->p(Vec2{panel.right(), panel.top()} + kButtonOffset);
    const auto pressed = [this](const Touch&) {
        if (!_arriving) dismiss();
        return SIGN_TOUCH_BEGAN_SWALLOWS;
    };
    _button->bindTouch({.fnBegan = pressed, .rectFactorX = kButtonReach, .rectFactorY = kButtonReach});
}

void BasePopup::enter() {
    playPopupSnd(false);
    _arriving = one(A::delay(kArrivingSeconds));
    _mask->one(A::fadeTo(kMaskSeconds, _maskOpa));
    // The button waits 0.15 seconds and grows for 0.3, so it is at full size at 0.45, just before
    // taps begin to count at 0.5.
    _button->scale(0).line({A::delay(kMaskSeconds / 2), A::easing(A::backOut, A::scaleTo(kMaskSeconds, 1))});
    presentFrame();
}

void BasePopup::presentFrame() {
    _frame->scale(kSpringFrom).one(A::easing(A::backOut, A::scaleTo(kMaskSeconds, 1)));
}

void BasePopup::playPopupSnd(bool isEnd) {
    soundEffect::playEffect(isEnd ? "sfx26100011" : "sfx26100010");
}

BeganSign BasePopup::onTouchBegan(const Touch& touch) {
    if (!_isQuit && !_arriving && !panelBox().contains(touch.point)) dismiss();
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

void BasePopup::dismiss() {
    if (!_isTouch) quit();
}

void BasePopup::quit(bool noIcon) {
    if (std::exchange(_isQuit, true)) return;
    // Runs before `stopAllActions`, so an action that an override starts on the popup itself is
    // stopped at once.
    startQuit();
    _isTouch = true;
    stopAllActions();
    _button.remove();
    if (onClosing) onClosing(noIcon);
    playPopupSnd(true);

    _frame->stopAllActions();
    // The frame swells to 1.2 of its size, shrinks to 0.84 and is gone after 0.2 seconds. The mask
    // takes 0.3, so `afterQuit` comes before `onClosed`.
    _frame->line({A::scaleBy(kShrinkSeconds, 1.2), A::scaleBy(kShrinkSeconds, 0.7), A::fn([this] { afterQuit(); }),
                  A::remove()});
    _mask->stopAllActions();
    _mask->line({A::fadeOut(kMaskSeconds), A::fn([this, noIcon] {
                     if (onClosed) onClosed(noIcon);
                     remove();
                 })});
}

} // namespace host
