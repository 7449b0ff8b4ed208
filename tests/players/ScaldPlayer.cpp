/*
 * Plays the scald scene by touches, one small action per turn. playUntilOver is handed takeTurn,
 * which picks the action from the tool it finds in the scene; a tool that is not ready leaves the
 * turn empty, and a later turn looks again. The helpers aim by adding the offset between a tool's
 * own point and its working part to the place that part must reach.
 */
#include "players/ScaldPlayer.hpp"

#include "kelvora/app/scald/node/Bandage.hpp"
#include "kelvora/app/scald/node/Hand.hpp"
#include "kelvora/app/scald/node/Scissors.hpp"
#include "kelvora/app/scald/node/Sprinkler.hpp"
#include "kelvora/app/scald/node/Swab.hpp"
#include "kelvora/app/scald/node/Trashcan.hpp"
#include "kelvora/app/scald/node/Wash.hpp"
#include "kelvora/app/scald/node/popup/Ointment.hpp"
#include "players/MiniGame.hpp"

namespace players::scald {

using namespace engine;
using namespace kelvora::scald;
using support::Session;

namespace {

/// Like a child, the player never quite hits what it aims at.
constexpr Vec2 kMiss{12, -14};

void cool(Session& game, const Wash& basin) {
    const Vec2 drain = game.centreOf(basin);
    if (!basin.isClosed()) return game.drag(drain - Vec2{100, 0}, drain + Vec2{100, 20});

    const Ref shower(game.find<Sprinkler>());
    if (!isReady(game, shower)) return;
    const Vec2 fingers = game.find<Hand>()->toWorld({211, 470});
    // Shifts the goal so that the crash node meets the fingers: if it hangs 30 left of the
    // shower's own point, the shower goes 30 to the right of them.
    carry(game, shower, fingers + shower->worldpoint() - shower->crashNode().worldpoint());
    game.wait(2.5);
    game.up();
}

void openAndSqueeze(Session& game, const popup::Ointment& tube) {
    if (!tube.isTouchBound()) return;
    if (tube.phase() == popup::Ointment::Phase::Cap) {
        game.drag(tube.toWorld(Vec2{352, 130} + kMiss), tube.toWorld({345, 40}), 0.3);
    } else {
        game.tap(tube.toWorld({180, 130}));
    }
    game.wait(0.2);
}

void rubOrBin(Session& game, const Ref<Swab>& swab) {
    if (!isReady(game, swab)) return;
    const Hand& hand = *game.find<Hand>();
    if (hand.checkPoints().empty()) {
        carry(game, swab, game.centreOf(*game.find<Trashcan>()));
    } else {
        game.down(game.centreOf(*swab));
        const Vec2 tipToFinger = swab->gripPoint() - swab->tip();
        // Walks a copy, because rubbing may take points off the hand's own list during a glide.
        for (const Vec2 place : std::vector(hand.checkPoints())) {
            game.glide(hand.toWorld(place) + tipToFinger + kMiss, 0.2);
        }
    }
    game.up();
}

void bandage(Session& game, const Bandage& roll) {
    if (!roll.isLocked()) {
        const Vec2 from = roll.body().point() + kMiss;
        return game.drag(roll.toWorld(from), roll.toWorld(from + Vec2{90, 30}));
    }
    const Ref scissors(game.find<Scissors>());
    if (!roll.getCroppingLine() || !isReady(game, scissors)) return;
    carry(game, scissors, roll.getCroppingLine()->worldpoint() + scissors->worldpoint() - scissors->tip() + kMiss);
    game.up();
}

const Player kScald{"scald", [](Session& game) { playUntilOver(game, [&] { takeTurn(game); }); }};

} // namespace

// The first tool found decides, so the order of the branches settles the turn if two are present
// at once.
void takeTurn(Session& game) {
    if (const auto* basin = game.find<Wash>()) {
        cool(game, *basin);
    } else if (const auto* tube = game.find<popup::Ointment>()) {
        openAndSqueeze(game, *tube);
    } else if (auto* swab = game.find<Swab>()) {
        rubOrBin(game, swab);
    } else if (const auto* roll = game.find<Bandage>()) {
        bandage(game, *roll);
    }
}

} // namespace players::scald
