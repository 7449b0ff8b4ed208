/*
 * Runs the screen's dialogue, from the card hint through the choice to a withdrawal or a deposit,
 * and finally hands back the card and receipt. A withdrawal goes from the amount buttons through a
 * shake to the payout, and ends with a tick. A deposit opens the slot and shows a hint until the
 * first bill arrives, when a confirm button and a running sum replace it. The stage is asked to
 * bring out the wallet at the right moment in either branch, and landed bills are reported back
 * here. Each step clears what the previous one put on the screen.
 */
#include "kelvora/app/atm/node/Machine.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/app/atm/node/CashOut.hpp"
#include "kelvora/app/atm/node/Slot.hpp"

namespace kelvora::atm {
namespace {

using Style = Button::Style;

constexpr Vec2 kPanelPos{230.4, 351.5};
constexpr Vec2 kScreenPos{232.7, 496.8};
constexpr Vec2 kSlotPos{440, 420};
constexpr Vec2 kCashOutPos{280, 325};
constexpr Vec2 kPrinterPos{442.4, 578.7};
constexpr double kScreenZ = 9;
constexpr double kPanelZ = 10;

constexpr Vec2 kWithdrawPos{167, 495};
constexpr Vec2 kDepositPos{297, 495};
// Keep these distinct and multiples of 100: the chosen button is found by its amount, and the
// payout divides by the bill value. More than 1000 would need more than the ten places in the
// wallet.
constexpr std::pair<int, Vec2> kAmounts[] = {
    {100, {167, 548}}, {200, {297, 548}}, {500, {167, 448}}, {1000, {297, 448}}};
constexpr Vec2 kScreenMiddle{230, 498};
constexpr Vec2 kConfirmPos{230, 450};
constexpr Vec2 kDisplayPos{230, 550};
constexpr Vec2 kDepositTipPos{240, 425};
constexpr Vec2 kTipMoneyStart{230, 580};
constexpr Vec2 kTipMoneyEnd{230, 339};

constexpr double kShakeSeconds = 2;
constexpr Vec2 kJolt{2, 0};
constexpr double kJoltSeconds = 0.005;

constexpr double kButtonSeconds = 0.3;
constexpr double kSumShownSeconds = 0.5;
constexpr double kTipMoneySeconds = 1.2;
constexpr double kInvoiceInsideY = 40;
constexpr double kInvoiceOutsideY = -40;

void playScreenChange() {
    soundEffect::playEffect("sfx29801034");
}

} // namespace

Machine::Machine(Atm& main) : Sprite("atm/machine/1.png"), _main(main) {}

void Machine::onRender() {
    D::img("atm/machine/2.png").to(*this, kPanelZ).p(kPanelPos);
    _screen = D::img("atm/machine/screen/1.png").to(*this, kScreenZ).p(kScreenPos);
    _slot = make<Slot>(_main).to(*this);
    _slot->p(kSlotPos);
    _cashOut = make<CashOut>(_main).to(*this, kPanelZ);
    _cashOut->p(kCashOutPos);
    _invoiceOpening = D::img("atm/machine/3.png").to(*this).p(kPrinterPos);
}

Button& Machine::createButton(Button::Params params, Vec2 pos) {
    Button& button = make<Button>(std::move(params)).to(*this);
    button.p(pos);
    return button;
}

void Machine::openButtonGuide(const Buttons& buttons) {
    // A running guide is left alone, so it has to be stopped before another set of buttons can get
    // its own.
    if (_buttonGuideAct) return;
    Steps round;
    for (const Ref<Button>& button : buttons) {
        // A pause precedes each pulse: with two buttons the round is wait, first, wait, second,
        // and then it starts over.
        round.push_back(A::delay(Pulse::kIdleSeconds));
        round.push_back(A::fn([button] { button->guideAct(); }));
    }
    _buttonGuideAct = cycle(std::move(round));
}

// The card and the choice

void Machine::loadInsertCardTip() {
    // The hint is a second slot without a stage, separate from the real one that takes the card.
    _tipSlot = make<Slot>(Ref<Atm>{}, true).to(*_screen);
    _tipSlot->p(_screen->centre()).scale(1.3);
}

void Machine::removeInsertCardTip() {
    _tipSlot.remove();
}

void Machine::enterSelect() {
    removeInsertCardTip();
    loadSelect();
}

void Machine::loadSelect() {
    playScreenChange();
    const auto choose = [this](void (Machine::*event)()) {
        return [this, event] {
            (this->*event)();
            playScreenChange();
        };
    };
    _selectButtons = {createButton({Style::Withdraw, choose(&Machine::takeEvent)}, kWithdrawPos),
                      createButton({Style::Deposit, choose(&Machine::depositEvent)}, kDepositPos)};
    openButtonGuide(_selectButtons);
}

void Machine::clearSelect() {
    // Without this the guide would go on addressing the removed buttons, and the amount buttons
    // would get no guide.
    stopButtonGuide();
    for (Ref<Button>& button : _selectButtons) button.remove();
}

// Withdrawing

void Machine::takeEvent() {
    clearSelect();
    loadAmountButton();
}

void Machine::loadAmountButton() {
    for (const auto& [amount, pos] : kAmounts) {
        const auto choose = [this, chosen = amount] { amountEvent(chosen); };
        _amountButtons.emplace_back(createButton({Style::Amount, choose, amount}, pos));
    }
    openButtonGuide(_amountButtons);
}

void Machine::amountEvent(int amount) {
    // This call also sets _amountButton, which the next line moves, so it has to come first.
    clearUselessAmountButton(amount);
    _amountButton->line({glideTo(kButtonSeconds, kScreenMiddle), A::fn([this, amount] { cashOutEvent(amount); })});
}

void Machine::clearUselessAmountButton(int amount) {
    stopButtonGuide();
    for (Ref<Button>& button : _amountButtons) {
        if (button->amount() == amount) {
            _amountButton = button;
        } else {
            button.remove();
        }
    }
}

void Machine::cashOutEvent(int amount) {
    // The stage learns the amount before the shake, two seconds ahead of the bills.
    _main.upadeAmount(amount);
    vibrateAct([this, amount] {
        cashOutTip();
        _cashOut->cashOutEvent(amount);
        _main.takeOutTheWallet();
    });
}

void Machine::vibrateAct(const Callback& callBack) {
    const Sound rattle = soundEffect::playEffect("sfx29801040");
    // The two jolts cancel out, so each round of 0.01 seconds ends where it began.
    Action shake = cycle({A::moveBy(kJoltSeconds, kJolt), A::moveBy(kJoltSeconds, -kJolt)});
    plan(
        [rattle, shake, callBack]() mutable {
            // Sound and shake both run until stopped, so they end here, before the callback brings
            // out the bills.
            sound::stopSound(rattle);
            shake.stop();
            callBack();
        },
        kShakeSeconds);
}

void Machine::cashOutTip() {
    _amountButton->hide();
    _tipMoney = D::img(kBillPicture).to(*this).anchor(kBottomMiddle);
    const auto rewind = [this] { _tipMoney->p(kTipMoneyStart).scale(0.5).opacity(0); };
    rewind();
    // Both halves of the union last 1.2 seconds: while the bill travels, it swells to 0.7 in the
    // first 0.6 and shrinks back to 0.5 in the rest.
    _tipMoney->cycle(
        {A::union_({appearAlong(kTipMoneySeconds, A::moveTo(kTipMoneySeconds, kTipMoneyEnd)),
                    A::line({A::scaleTo(kTipMoneySeconds / 2, 0.7), A::scaleTo(kTipMoneySeconds / 2, 0.5)})}),
         A::fn(rewind)});
}

void Machine::loadTick() {
    removeCashOutTip();
    // Having no action, this tick leads nowhere: a tap merely makes it spring.
    createButton({Style::Tick}, kScreenMiddle);
}

// Depositing

void Machine::depositEvent() {
    clearSelect();
    _cashOut->openCashOut();
    depositTip();
    _main.takeOutTheWalletAndMoneys();
}

void Machine::depositTip() {
    _depositTip = make<CashOut>(Ref<Atm>{}, true).to(*this);
    _depositTip->p(kDepositTipPos).scale(0.8);
}

void Machine::removeDepositTip() {
    _depositTip.remove();
}

void Machine::depositToAtmEvent() {
    playScreenChange();
    // The exchange returns the old flag, so the first bill builds the display and later ones add
    // to it. Three bills show 100, 200 and 300.
    if (!std::exchange(_firstMoney, true)) return loadConfirmButton();
    soundEffect::playEffect("sfx29801039");
    _amountUi->addAmount();
}

void Machine::loadConfirmButton() {
    removeDepositTip();
    _confirmButton = createButton({Style::Tick, [this] { confirmEvent(); }}, kConfirmPos);
    // The sum starts at one bill, because the bill that triggered this is already in. The lock
    // makes it a display that refuses touches.
    _amountUi = createButton({.tag = Style::Amount, .amount = kBillValue, .touchLock = true}, kDisplayPos);
}

void Machine::confirmButtonGuide() {
    // The pulse comes before the pause here, so the confirm button beckons at once, unlike the
    // choice buttons.
    _confirmButtonGuideAct =
        _confirmButton->cycle({A::fn([this] { _confirmButton->guideAct(); }), A::delay(Pulse::kIdleSeconds)});
}

// The end

void Machine::showAmountUi() {
    _confirmButton.remove();
    playScreenChange();
    // The sum is created with the first accepted bill, so without one there is nothing to move.
    if (_amountUi)
        _amountUi->line(
            {glideTo(kButtonSeconds, kScreenMiddle), A::delay(kSumShownSeconds), A::scaleTo(kButtonSeconds, 0)});
}

void Machine::operationEnded(const Callback& callback) {
    // The card comes out first; the receipt is passed on as the slot's callback and follows it.
    _slot->cardWithdrawal([this, callback] { invoiceOutAct(callback); });
}

void Machine::invoiceOutAct(Callback callback) {
    const double middle = _invoiceOpening->cw() / 2;
    Sprite& invoice = D::img("atm/invoice.png").to(*_invoiceOpening, -1).p(middle, kInvoiceInsideY);
    soundEffect::playEffect("sfx29801044");
    const Step flyOff =
        A::union_({A::moveTo(kHandBackSeconds, {V.w + kFlownOff, V.ch}), A::scaleTo(kHandBackSeconds, 1.2)});
    // The receipt slides from 40 to -40 inside the opening, then changes parent, because the
    // flight's target is given in screen measures and it must lie above the machine. The callback
    // runs between the two motions. The swelling is endless and so has to be the last step.
    invoice.line({glideTo(kHandBackSeconds, {middle, kInvoiceOutsideY}),
                  A::fn([this, &invoice] { Tool::resetParent(invoice, _main, Atm::kReturnedZ); }),
                  A::fn(std::move(callback)), A::easing(A::sineIn, flyOff), swelling()});
}

} // namespace kelvora::atm
