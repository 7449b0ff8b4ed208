/*
 * Plays the cash machine until its scene ends, making a deposit or withdrawing an amount chosen by
 * the seed. Each turn looks at the scene afresh and does the first thing open: card, then loose
 * bills, then a button. Nothing is remembered between turns.
 */
#include "players/AtmPlayer.hpp"

#include "kelvora/app/atm/node/CashOut.hpp"
#include "kelvora/app/atm/node/Hand.hpp"
#include "kelvora/app/atm/node/Machine.hpp"
#include "kelvora/app/atm/node/Slot.hpp"
#include "players/MiniGame.hpp"

namespace players::atm {
namespace {

using namespace kelvora::atm;
using support::Session;
using Style = Button::Style;

constexpr int kUsualAmount = 500;

void moveTopBill(Session& game, const BillHolder& holder, const Node& target) {
    // At least one bill must be there; callers come here only while isTakeMoneyFinished() is
    // false.
    const Ref<Money> money = holder.moneys().back();
    if (isReady(game, money)) game.drag(game.centreOf(*money), game.centreOf(target));
}

/// Each seed takes its own road: the four amounts and the deposit in turn.
int wishOf(const Session& game) {
    constexpr int kWishes[] = {kDeposit, 100, 200, 500, 1000};
    // Seed 7, for example, gives 7 % 5 = 2 and so 200.
    return kWishes[game.seed() % std::size(kWishes)];
}

const Player kAtm{"atm", [](Session& game) {
                      const int wish = wishOf(game);
                      playUntilOver(game, [&] { takeTurn(game, wish); });
                  }};

} // namespace

Button* liveButton(Session& game, Style style, int amount) {
    for (Button* button : game.findAll<Button>()) {
        if (button->_tag == style && button->amount() == amount && button->takesTaps()) return button;
    }
    return nullptr;
}

Vec2 fingerAtSlot(Session& game) {
    const Card& card = *game.find<Card>();
    // The card keeps its offset from the finger, so the finger stops beside the slot by the
    // distance from insertion point to grip.
    return game.find<Slot>()->worldpoint() + card.gripPoint() - card.insertionPoint();
}

void takeTurn(Session& game, int amount) {
    // Until the card is locked nothing else is tried, even when it is not ready yet.
    if (const Ref<Card> card = game.find<Card>(); card && !card->isLocked()) {
        if (isReady(game, card)) game.drag(game.centreOf(*card), fingerAtSlot(game));
        return;
    }
    const Hand& hand = *game.find<Hand>();
    const CashOut& cashOut = game.find<Machine>()->getCashOut();
    if (!cashOut.isTakeMoneyFinished()) return moveTopBill(game, cashOut, hand.getWallet());
    if (!hand.isTakeMoneyFinished()) return moveTopBill(game, hand, cashOut);

    const bool deposits = amount == kDeposit;
    for (const Button* button :
         {liveButton(game, deposits ? Style::Deposit : Style::Withdraw),
          liveButton(game, Style::Amount, deposits ? kUsualAmount : amount), liveButton(game, Style::Tick)}) {
        // All three were looked up before the tap, which may change them, so a turn taps only the
        // first live one.
        if (!button) continue;
        game.tap(*button);
        return game.wait(0.5);
    }
}

} // namespace players::atm
