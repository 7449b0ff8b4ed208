/*
 * Plays the two dispensary scenes, the counter and the shelf, each until it ends. A turn makes at
 * most one drag, chosen from the current state of the layer, so a drag that fails is simply tried
 * again in a later turn.
 */
#include "players/DispensaryPlayer.hpp"

#include "duredirodoz/V.hpp"
#include "kelvora/app/dispensary/node/Bag.hpp"
#include "kelvora/app/dispensary/node/Basket.hpp"
#include "kelvora/app/dispensary/node/Card.hpp"
#include "kelvora/app/dispensary/node/CardReader.hpp"
#include "kelvora/app/dispensary/node/Medicine.hpp"
#include "kelvora/app/dispensarymedicine/node/Basket.hpp"
#include "players/MiniGame.hpp"

namespace players::dispensary {

using namespace duredirodoz;
using support::Session;
namespace counter = kelvora::dispensary;
namespace shelf = kelvora::dispensarymedicine;

namespace {

const Player kCounter{"dispensary", [](Session& game) { playUntilOver(game, [&] { counterTurn(game); }); }};
const Player kShelf{"dispensarymedicine", [](Session& game) { playUntilOver(game, [&] { shelfTurn(game); }); }};

} // namespace

void counterTurn(Session& game) {
    const auto& layer = *game.find<counter::MainLayer>();
    const Vec2 card = game.centreOf(*layer._card);
    if (layer._card->_canMove) {
        // A quick stroke: a slow one leaves the card where it is.
        if (layer._isBag) return game.drag(card, card + Vec2{0, 140}, 0.1);
        return game.drag(card, game.centreOf(*layer._cardReader));
    }
    // Before the bag stage the card is all there is to move, and a locked layer takes no drag.
    if (!layer._isBag || layer._lock) return;

    const Vec2 bag = game.centreOf(*layer._bag);
    if (layer._bag->_canMove) return game.drag(bag, bag + Vec2{90, 0}, 0.3);
    for (const auto& medicine : layer._basket->_medicineT) {
        // One medicine a turn, let go 100 above the middle of the bag.
        if (medicine->liesInBasket()) return game.drag(game.centreOf(*medicine), bag + Vec2{0, 100});
    }
}

void shelfTurn(Session& game) {
    const auto& layer = *game.find<shelf::MainLayer>();
    if (!layer.isFree()) return;
    // The list sets the order: the first medicine on it that is in reach is taken, and only if
    // there is none does the view move.
    for (const int id : layer._medicineList) {
        if (const auto* medicine = findOnShelf(game, id)) return dropOnBasket(game, *medicine);
    }
    // The floor to the left of the basket is free on both screens.
    const Vec2 floor{250, 30};
    // From 250 the finger goes to 50 on screen 1 and to 450 on the other.
    game.drag(floor, floor + Vec2{layer.curScreen() == 1 ? -200 : 200, 0}, 0.3);
}

shelf::Medicine* findOnShelf(Session& game, int id) {
    shelf::Medicine* found = nullptr;
    for (auto* medicine : game.findAll<shelf::Medicine>()) {
        // The search goes on after a match, so the last fitting copy wins. That is the frontmost
        // one as long as findAll goes from back to front.
        if (medicine->_id == id && medicine->canMove() && V.box().contains(game.centreOf(*medicine))) found = medicine;
    }
    return found;
}

void dropOnBasket(Session& game, const Node& medicine) {
    game.drag(game.centreOf(medicine), {555 + X_OFFSET, 70});
}

} // namespace players::dispensary
