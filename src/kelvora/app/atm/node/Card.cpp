/*
 * Lets a finger drag the card to the slot: each move offers its insertion point to the stage, and
 * a release sends it back to the hand.
 */
#include "kelvora/app/atm/node/Card.hpp"

#include "duredirodoz/D.hpp"
#include "kelvora/app/atm/node/Common.hpp"

namespace kelvora::atm {
namespace {

constexpr double kInsertionInset = 10;
constexpr double kReturnSeconds = 0.2;
constexpr double kBounce = 0.2;

} // namespace

Card::Card(Atm& main)
    : DraggedTool("atm/card.png", {.grip = kBottomMiddle, .idleBeat = kBeckon, .pickUpSound = "sfx29801032"}),
      _main(main) {
    _helpNode = D::img("common/help.png").to(*this).p(cw() / 2, ch() - kInsertionInset).hide();
}

void Card::onPickUp() {
    _backAct.stop();
    actionFn::settleScale(*this);
}

void Card::onDrag() {
    if (_main.cardJudgeEvent(insertionPoint(), *this)) lock();
}

void Card::backHand() {
    // Kept so that a new pick-up can stop the flight; otherwise it would go on pulling the card
    // home.
    _backAct = line({glideTo(kReturnSeconds, kHome), A::fn([this] {
                         openGuideAct();
                         bounce(*this, kBounce);
                     })});
}

} // namespace kelvora::atm
