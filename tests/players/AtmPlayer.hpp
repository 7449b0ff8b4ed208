#pragma once

#include "kelvora/app/atm/node/Button.hpp"
#include "kelvora/app/atm/node/Money.hpp"
#include "support/Session.hpp"

namespace players::atm {

/// In place of an amount to withdraw.
inline constexpr int kDeposit = 0;

/// The screen button of that style that a tap would work on now, or null.
kelvora::atm::Button* liveButton(support::Session& game, kelvora::atm::Button::Style style, int amount = 0);

/// Where a finger holds the card when its insertion point is on the slot.
engine::Vec2 fingerAtSlot(support::Session& game);

/// One turn of a player who wants `amount`. Where the other road has been taken already, it follows that.
void takeTurn(support::Session& game, int amount);

} // namespace players::atm
