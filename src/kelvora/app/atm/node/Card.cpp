#include "kelvora/app/atm/node/Card.hpp"

#include "duredirodoz/D.hpp"
#include "kelvora/app/atm/node/Common.hpp"

namespace kelvora::atm {

Card::Card(Atm& main)
    : DraggedTool("atm/card.png", {.grip = kBottomMiddle, .idleBeat = kBeckon, .pickUpSound = "sfx29801032"}),
      _main(main) {
    _helpNode = D::img("common/help.png").to(*this).p(cw() / 2, ch() - 10).hide();
}

void Card::onPickUp() {
    _backAct.stop();
    actionFn::settleScale(*this);
}

void Card::onDrag() {
    if (_main.cardJudgeEvent(insertionPoint(), *this)) lock();
}

void Card::backHand() {
    _backAct = line({glideTo(0.2, kHome), A::fn([this] {
                         openGuideAct();
                         bounce(*this, 0.2);
                     })});
}

} // namespace kelvora::atm
