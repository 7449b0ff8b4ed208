#pragma once

#include "kelvora/com/StageNode.hpp"

namespace kelvora::atm {

class Card;
class Hand;
class Machine;
class Money;

/// The game's only stage. It judges every drag, and passes the turn between the machine and the patient's hand.
class Atm : public StageNode {
public:
    /// The depth of the returned card and of the receipt.
    static constexpr double kReturnedZ = 9999;

    using StageNode::StageNode;

    void onRender() override;
    void gameStart() override;

    // After each move of a finger. True when the target has taken the thing; `successFn` runs once it has landed.

    /// `pos` is the card's insertion point, in the world.
    bool cardJudgeEvent(Vec2 pos, Card& card);
    bool walletJudgeEvent(Money& money, Callback successFn);
    bool cashOutJudgeEvent(Money& money, Callback successFn);

    // Withdrawing

    /// Stores the amount for the hospital, which pays it out if the game is finished.
    void upadeAmount(int amount);
    void takeOutTheWallet();
    void loadTick();

    // Depositing

    void takeOutTheWalletAndMoneys();
    void openConfirmButtonGuide();

    /// The last bill is in the wallet, or the deposit is confirmed.
    void takeMoneyFinished();

private:
    void takeOutTheCard();
    void resetAmount();
    void insertCardFinished();
    void depositToAtmEvent();
    void gameOver() { _main.finishIncentive(); }

    Ref<Machine> _machine;
    Ref<Hand> _hand;
    bool _isFinished = false;
    bool _openConfirm = false;
};

} // namespace kelvora::atm
