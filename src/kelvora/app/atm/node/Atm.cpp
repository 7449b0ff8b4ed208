/*
 * Coordinates the cash machine and the player's hand, which reach each other through this stage.
 * The hand brings the card, the slot accepts it, and the machine then offers its choices. Later
 * the hand returns with the wallet, and dropped money is tested against the wallet or the cash
 * outlet. The finished flag closes the money handling before the final animations run.
 */
#include "kelvora/app/atm/node/Atm.hpp"

#include "duredirodoz/PT.hpp"
#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/app/atm/node/CashOut.hpp"
#include "kelvora/app/atm/node/Hand.hpp"
#include "kelvora/app/atm/node/Machine.hpp"
#include "kelvora/app/atm/node/Slot.hpp"
#include "kelvora/com/SecondManage.hpp"

namespace kelvora::atm {
namespace {

constexpr double kSlotReach = 40;

constexpr Vec2 kMachineFoot{400, -230};
constexpr Vec2 kWrist{0.78, 0.2};
constexpr double kHandWaitingY = -280;

} // namespace

void Atm::onRender() {
    U::loadBg("atm/bg/1.png").to(*this);
    _machine = make<Machine>(*this).to(*this);
    _machine->anchor(kBottomMiddle).p(kMachineFoot + Vec2{X_OFFSET, 0});
    _hand = make<Hand>(*this, _main.getRoleSkin()).to(*this);
    // The hand starts beyond the right edge of the screen and stays there until enter is called.
    _hand->anchor(kWrist).p(V.w + Hand::kBeyondScreen, kHandWaitingY);
}

void Atm::gameStart() {
    takeOutTheCard();
    resetAmount();
}

void Atm::takeOutTheCard() {
    _hand->loadCard();
    _hand->enter();
}

// Stores an empty result at the start, so an earlier visit's amount does not linger.
void Atm::resetAmount() {
    SecondManage::get().saveSecondLayerInfoByName(_main._secondName, {});
}

// Returns whether the slot took the card. A distance of exactly 40 still counts, and the hand
// leaves only after the insertion has finished.
bool Atm::cardJudgeEvent(Vec2 pos, Card& card) {
    Slot& slot = _machine->getSlot();
    if (PT::distance(pos, slot.worldpoint()) > kSlotReach) return false;
    slot.onInsertCardAct(card, [this] { insertCardFinished(); });
    return true;
}

void Atm::insertCardFinished() {
    _hand->quit();
    _machine->enterSelect();
}

void Atm::upadeAmount(int amount) {
    SecondManage::get().saveSecondLayerInfoByName(_main._secondName, AtmResult{amount});
}

void Atm::takeOutTheWallet() {
    _hand->loadWallet();
    _hand->enter();
}

bool Atm::walletJudgeEvent(Money& money, Callback successFn) {
    if (!money.worldBox().overlaps(_hand->getWallet().worldBox())) return false;
    _hand->placeToWallet(money, std::move(successFn));
    return true;
}

void Atm::loadTick() {
    _machine->loadTick();
}

void Atm::takeOutTheWalletAndMoneys() {
    _hand->loadWalletAndMoneys();
    _hand->enter();
}

// False means the money was not accepted here, and successFn is then dropped uncalled.
bool Atm::cashOutJudgeEvent(Money& money, Callback successFn) {
    if (_isFinished || _hand->isTakeMoneyFinished()) return false;
    CashOut& cashOut = _machine->getCashOut();
    if (!money.worldBox().overlaps(cashOut.worldBox())) return false;
    // The note leaves the hand's list before the outlet takes it over.
    _hand->removeMoneyWithList(money);
    depositToAtmEvent();
    cashOut.placeToCashOut(money, std::move(successFn));
    return true;
}

void Atm::depositToAtmEvent() {
    _machine->depositToAtmEvent();
}

void Atm::openConfirmButtonGuide() {
    if (_isFinished || _openConfirm) return;
    // Set before the hand starts to leave, so repeated calls cannot start a second guide.
    _openConfirm = true;
    _hand->quit([this] {
        // A tap while the hand was leaving has taken the button away.
        if (!_isFinished) _machine->confirmButtonGuide();
    });
}

void Atm::takeMoneyFinished() {
    // Set first, because a guide still waiting for the hand checks it, and further deposits are
    // refused from here on.
    _isFinished = true;
    _machine->showAmountUi();
    // The ending is chained: the hand leaves, the outlet closes, the machine finishes, and only
    // then is the game over.
    _hand->quit([this] {
        _machine->getCashOut().closeCashOut();
        _machine->operationEnded([this] { gameOver(); });
    });
}

} // namespace kelvora::atm
