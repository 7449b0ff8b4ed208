/*
 * Plays the fracture scene until it ends, carrying one unlocked instrument a turn close to its
 * goal and letting go there.
 */
#include "players/FracturePlayer.hpp"

#include "kelvora/app/fracture/node/Instrument.hpp"
#include "players/MiniGame.hpp"

namespace players::fracture {

using namespace engine;
using kelvora::fracture::Instrument;
using support::Session;

namespace {

/// A small hand is well off the mark.
constexpr Vec2 kSlip{34, -22};

const Player kFracture{"fracture", [](Session& game) { playUntilOver(game, [&] { takeTurn(game); }); }};

} // namespace

void takeTurn(Session& game) {
    const auto instruments = game.findAll<Instrument>();
    // Finds the first instrument whose isLocked() is false.
    const auto waiting = std::ranges::find(instruments, false, &Instrument::isLocked);
    if (waiting == instruments.end()) return;
    const Ref instrument(*waiting);
    if (!isReady(game, instrument)) return;
    // The slip puts the release about 40 from the goal, which the scene has to accept.
    carry(game, instrument, instrument->goalPoint() + kSlip, 0.8);
    game.up();
}

} // namespace players::fracture
