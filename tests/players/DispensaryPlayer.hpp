#pragma once

#include "kelvora/app/dispensarymedicine/node/Medicine.hpp"
#include "support/Session.hpp"

namespace players::dispensary {

/// One turn at the counter, in either stage, and one at the shelf.
void counterTurn(support::Session& game);
void shelfTurn(support::Session& game);

/// The frontmost copy of that medicine that can be taken and is in sight, or null.
kelvora::dispensarymedicine::Medicine* findOnShelf(support::Session& game, int id);
/// Drags a medicine of the shelf onto the basket, and lets go.
void dropOnBasket(support::Session& game, const engine::Node& medicine);

} // namespace players::dispensary
