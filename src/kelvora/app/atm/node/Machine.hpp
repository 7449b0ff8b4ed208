#pragma once

#include "kelvora/app/atm/node/Atm.hpp"
#include "kelvora/app/atm/node/Button.hpp"

namespace kelvora::atm {

class CashOut;
class Slot;

/// The cash machine with its screen, card slot, cash slot and printer. What the screen shows lies behind the screen's
/// frame and the front panel.
class Machine : public Sprite {
public:
    explicit Machine(Atm& main);

    void onRender() override;

    Slot& getSlot() const { return *_slot; }
    CashOut& getCashOut() const { return *_cashOut; }

    void loadInsertCardTip();
    void removeInsertCardTip();
    /// The card is in: withdraw or deposit?
    void enterSelect();

    /// The cash slot has accepted a bill.
    void depositToAtmEvent();
    void confirmButtonGuide();
    /// The last withdrawn bill is in the wallet.
    void loadTick();

    /// Clears the screen after a deposit.
    void showAmountUi();
    /// Returns the card and prints the receipt. The callback runs as the receipt flies off.
    void operationEnded(const Callback& callback);

private:
    using Buttons = std::vector<Ref<Button>>;

    Button& createButton(Button::Params params, Vec2 pos);
    /// Makes the buttons pulse in turn.
    void openButtonGuide(const Buttons& buttons);
    void stopButtonGuide() { _buttonGuideAct.stop(); }
    void loadSelect();
    void clearSelect();

    void takeEvent();
    void loadAmountButton();
    void amountEvent(int amount);
    void clearUselessAmountButton(int amount);
    void cashOutEvent(int amount);
    void vibrateAct(const Callback& callBack);
    void cashOutTip();
    void removeCashOutTip() { _tipMoney.remove(); }

    void depositEvent();
    void depositTip();
    void removeDepositTip();
    void loadConfirmButton();
    void confirmEvent() { _main.takeMoneyFinished(); }

    void invoiceOutAct(Callback callback);

    Atm& _main;
    Ref<Sprite> _screen;
    Ref<Slot> _slot;
    Ref<CashOut> _cashOut;
    Ref<Sprite> _invoiceOpening;
    Ref<Slot> _tipSlot;

    Buttons _selectButtons;
    Action _buttonGuideAct;

    Buttons _amountButtons;
    Ref<Button> _amountButton;
    Ref<Sprite> _tipMoney;

    Ref<CashOut> _depositTip;
    bool _firstMoney = false;
    Ref<Button> _confirmButton;
    Ref<Button> _amountUi;
    Action _confirmButtonGuideAct;
};

} // namespace kelvora::atm
