#include "kelvora/app/atm/node/Slot.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/app/atm/node/Common.hpp"

namespace kelvora::atm {
namespace {

constexpr double kMouthY = 41;
constexpr double kClipHeight = 200;
/// Where the card's middle is before it goes in, and when it is in.
constexpr double kOutsideY = -40;
constexpr double kInsideY = 100;
constexpr double kCardScale = 0.7;
constexpr double kFrontZ = 999;
constexpr double kTipStartY = -30;

} // namespace

Slot::Slot(Ref<Atm> main) : Sprite("atm/machine/slot/1.png"), _main(main), _isTip(!main) {
    _light = D::img("atm/machine/slot/2.png").to(*this, kFrontZ).p(cw() / 2 + 1.5, 43).anchor(0.5, 1);
    _light->one(glowing(1.03));
    _mclip = U::loadClippingRegion({0, kMouthY - kClipHeight, cw(), kClipHeight}).to(*this);
}

void Slot::onEnterTransitionFinish() {
    if (_isTip) insertCardAct();
}

void Slot::onInsertCardAct(Card& card, Callback callback) {
    _card = card;
    card.stopAllActions(); // After a quick flick the pick-up squash still runs, and would undo the shrinking.
    Tool::resetParent(card, *this, kFrontZ);
    card.line({A::easing(A::sineOut, A::union_({A::moveTo(0.4, middleAt(kOutsideY)), A::scaleTo(0.4, kCardScale)})),
               A::fn([this] {
                   soundEffect::playEffect("sfx29801033");
                   Tool::resetParent(*_card, *_mclip, 1);
               }),
               A::moveTo(0.4, middleAt(kInsideY)), A::fn([this] { removeLight(); }), A::fn(std::move(callback))});
}

void Slot::cardWithdrawal(Callback callback) {
    soundEffect::playEffect("sfx29801042");
    _card->line({glideTo(0.8, middleAt(kOutsideY)), A::fn([this, callback] {
                     Tool::resetParent(*_card, *_main, Atm::kReturnedZ);
                     _card->line({glideTo(0.8, {V.w + 100, _card->py()}), A::fn(callback), swelling()});
                 })});
}

void Slot::insertCardAct() {
    Sprite& card = D::img("atm/machine/slot/3.png").to(*_mclip).anchor(kBottomMiddle);
    const auto rewind = [this, &card] { card.p(middleAt(kTipStartY)).opacity(0); };
    rewind();
    card.cycle(
        {appearAlong(1, A::moveTo(1, middleAt(-9))), A::moveTo(0.4, middleAt(34)), A::fn(rewind), A::delay(0.2)});
}

} // namespace kelvora::atm
