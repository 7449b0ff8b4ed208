/*
 * Draws one of four screen buttons according to its style and handles its taps. The button starts
 * at scale zero, grows when it enters, and only then listens for touches. A style's content is
 * built from child pictures, and the two choice styles loop a small scene on a miniature cash
 * slot. The lock flag decides whether a tap counts; the beckoning pulse stops at the first
 * accepted tap.
 */
#include "kelvora/app/atm/node/Button.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/tool/Placement.hpp"

namespace kelvora::atm {
namespace {

const std::string kDispenser = "atm/machine/screen/out/tip/";
const std::string kLittleBill = kDispenser + "4.png";
constexpr Vec2 kDepositStart{60, 60};
constexpr double kBounce = 0.2;

constexpr double kFirstOfThreeDigits = 26;
constexpr double kFirstOfFourDigits = 16;
constexpr double kDigitGap = 2;

} // namespace

Button::Button(Params params)
    : Sprite("atm/machine/screen/button.png"), _tag(params.tag), _clickFn(std::move(params.clickFn)),
      _amount(params.amount), _touchLock(params.touchLock), _guideAct(*this, kBeckon) {
    scale(0);
}

void Button::enterButton() {
    line({A::easing(A::backOut, A::scaleTo(0.2, 1)), A::fn([this] { bindTouch(); })});
}

BeganSign Button::onTouchBegan(const Touch&) {
    if (_touchLock) return SIGN_TOUCH_BEGAN_REFUSED;
    stopGuideAct();
    _touchLock = true;
    soundEffect::playEffect("sfx29801030");
    // The lock set above covers the 0.2 seconds of the press. After that it stays on if there is
    // an action, so the action cannot run twice, and comes off if there is none.
    line({A::scaleTo(0.1, 0.8), A::scaleTo(0.1, 1), A::fn([this] { _touchLock = static_cast<bool>(_clickFn); })});
    if (_clickFn) _clickFn();
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

void Button::guideAct() {
    stopGuideAct();
    _guideAct.play();
}

void Button::addAmount() {
    _amount += kBillValue;
    // The digits are child pictures, so a new sum means rebuilding them. Going from 900 to 1000
    // also moves the start from 26 to 16.
    removeAllChildren();
    loadContent();
}

void Button::loadContent() {
    switch (_tag) {
    case Style::Withdraw: return loadContent1();
    case Style::Deposit: return loadContent2();
    case Style::Amount: return loadContent3();
    case Style::Tick: return loadContent4();
    }
}

void Button::loadContent1() {
    const std::string frames = "atm/machine/screen/anim/1_";
    Sprite& wallet = D::img(D::numbered(frames, 1)).to(*this).p(50, 44).scale(1.1);
    loadDispenser();
    // The two-second pause must outlast the payout, which runs separately on the slot picture: two
    // rounds of 0.2 + 0.6, then 0.2 and 0.1, make 1.9 seconds.
    wallet.cycle({A::cycle({A::image(frames, 9, 0.1)}, 2), A::hide(), A::fn([this] { withdrawMoney(); }), A::delay(2),
                  A::show()});
}

void Button::loadContent2() {
    loadDispenser();
    deposit();
}

void Button::loadContent3() {
    const std::string digits = std::to_string(_amount);
    double x = digits.size() > 3 ? kFirstOfFourDigits : kFirstOfThreeDigits;
    for (const char digit : digits) {
        // Each digit moves x on by its own width plus the gap: if the first of three were 20 wide,
        // the second would go to 26 + 20 + 2 = 48.
        x += D::img(D::numbered("atm/machine/screen/amount/", digit - '0')).to(*this).p(x, ch() / 2).cw() + kDigitGap;
    }
}

void Button::loadContent4() {
    D::img("atm/machine/screen/2.png").to(*this).p(centre()).cycle({A::scaleTo(0.75, 1.1), A::scaleTo(0.75, 1)});
}

void Button::loadDispenser() {
    _out = D::img(kDispenser + "1.png").to(*this).p(cw() / 2, 20).hide();
    const double middle = _out->cw() / 2;
    D::img(kDispenser + "2.png").to(*_out, 999).p(middle, 5.5);
    Sprite& light = D::img(kDispenser + "3.png").to(*_out).p(middle, 0).anchor(kBottomMiddle);
    light.cycle({A::fadeTo(0.6, 150), A::fadeIn(0.6)});
}

Sprite& Button::addLittleBill() {
    return D::img(kLittleBill).to(*_out).anchor(kBottomMiddle).p(_out->cw() / 2, 0);
}

void Button::withdrawMoney() {
    _out->opacity(0);
    Tool::setCascadeOpacity(*_out);
    // Forgets the bills of the previous round, so that the clearing step below handles just the
    // new ones.
    _moneys.clear();
    const auto payOut = [this] {
        Sprite& bill = addLittleBill().scaleY(0);
        _moneys.emplace_back(bill);
        bill.line({A::scaleTo(0.4, 1), A::fn([&bill] { bounce(bill, kBounce); })});
    };
    const auto clear = [this] {
        for (Ref<Sprite>& bill : _moneys) bill.remove();
    };
    _out->line({A::cycle({A::show(), A::fadeIn(0.2), A::fn(payOut), A::delay(0.6)}, 2), A::delay(0.2), A::fn(clear),
                A::fadeOut(0.1)});
}

void Button::deposit() {
    Sprite& bill = addLittleBill();
    // The resting point has to be read before the first rewind moves the bill away from it.
    const Vec2 mouth = bill.point();
    const auto rewind = [&bill] { bill.p(kDepositStart).opacity(0).scale(1); };
    rewind();
    _out->line({A::show(), A::fadeIn(0.2)});
    bill.cycle({A::delay(0.2), appearAlong(0.6, A::moveTo(0.6, mouth)), A::fn([&bill] { bounce(bill, kBounce); }),
                A::delay(0.4), A::scaleTo(0.4, 1, 0), A::fn(rewind)});
}

} // namespace kelvora::atm
