#pragma once

#include "kelvora/app/atm/node/Card.hpp"

namespace kelvora::atm {

/// The card slot, which draws the card in and hands it back.
class Slot : public Sprite {
public:
    /// As a hint, without a stage, it is the one on the screen into which a card keeps sliding.
    explicit Slot(const Ref<Atm>& main, bool isTip = false);

    void onEnterTransitionFinish() override;

    void onInsertCardAct(Card& card, Callback callback);
    /// The callback runs when the card has flown off the screen.
    void cardWithdrawal(const Callback& callback);
    void removeLight() { _light.remove(); }

private:
    Vec2 middleAt(double y) const { return {cw() / 2, y}; }
    void insertCardAct();

    Ref<Atm> _main;
    const bool _isTip;
    Ref<Sprite> _light;
    /// Ends at the slot's mouth, so that a card vanishes into it.
    Ref<Node> _mclip;
    Ref<Card> _card;
};

} // namespace kelvora::atm
