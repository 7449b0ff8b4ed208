/*
 * Slides a card into the slot and out again by changing its parent: the slot while it approaches,
 * the clipping node while it passes the mouth, the stage when it flies off. onInsertCardAct stores
 * the card that cardWithdrawal later moves, so it must come first. As a hint, the slot instead
 * keeps repeating a small picture that goes in.
 */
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

constexpr double kTipReadyY = -9;
constexpr double kTipEndY = 34;
constexpr double kTipSeconds = 1;
constexpr double kTipPause = 0.2;

constexpr double kDrawInSeconds = 0.4;
constexpr Vec2 kLightOffset{1.5, 2};
constexpr double kGlowScale = 1.03;

} // namespace

Slot::Slot(const Ref<Atm>& main, bool isTip) : Sprite("atm/machine/slot/1.png"), _main(main), _isTip(isTip) {
    _light = D::img("atm/machine/slot/2.png").to(*this, kFrontZ).p(middleAt(kMouthY) + kLightOffset).anchor(0.5, 1);
    _light->one(glowing(kGlowScale));
    // The region runs from y -159 to 41, so whatever rises above the mouth is cut off.
    _mclip = U::loadClippingRegion({0, kMouthY - kClipHeight, cw(), kClipHeight}).to(*this);
}

void Slot::onEnterTransitionFinish() {
    if (_isTip) insertCardAct();
}

void Slot::onInsertCardAct(Card& card, Callback callback) {
    _card = card;
    card.stopAllActions(); // After a quick flick the pick-up squash still runs, and would undo the shrinking.
    Tool::resetParent(card, *this, kFrontZ);
    card.line(
        {A::easing(A::sineOut,
                   A::union_({A::moveTo(kDrawInSeconds, middleAt(kOutsideY)), A::scaleTo(kDrawInSeconds, kCardScale)})),
         A::fn([this] {
             // Clipping starts only here, with the card's middle at -40, below the mouth.
             soundEffect::playEffect("sfx29801033");
             Tool::resetParent(*_card, *_mclip, 1);
         }),
         A::moveTo(kDrawInSeconds, middleAt(kInsideY)), A::fn([this] { removeLight(); }), A::fn(std::move(callback))});
}

void Slot::cardWithdrawal(const Callback& callback) {
    soundEffect::playEffect("sfx29801042");
    _card->line(
        {glideTo(kHandBackSeconds, middleAt(kOutsideY)), A::fn([this, callback] {
             // It leaves the clipping node first, which would cut off the flight to the side; `py`
             // is then read in the stage's space, which keeps the card level.
             Tool::resetParent(*_card, *_main, Atm::kReturnedZ);
             _card->line({glideTo(kHandBackSeconds, {V.w + kFlownOff, _card->py()}), A::fn(callback), swelling()});
         })});
}

void Slot::insertCardAct() {
    Sprite& card = D::img("atm/machine/slot/3.png").to(*_mclip).anchor(kBottomMiddle);
    const auto rewind = [this, &card] { card.p(middleAt(kTipStartY)).opacity(0); };
    // The first round needs this too; later rounds are rewound by the cycle.
    rewind();
    card.cycle({appearAlong(kTipSeconds, A::moveTo(kTipSeconds, middleAt(kTipReadyY))),
                A::moveTo(kDrawInSeconds, middleAt(kTipEndY)), A::fn(rewind), A::delay(kTipPause)});
}

} // namespace kelvora::atm
