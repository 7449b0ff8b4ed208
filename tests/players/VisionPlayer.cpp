/*
 * Plays the vision scene by touches, a turn at a time, for as long as playUntilOver asks. takeTurn
 * looks for the eye test first, then the magnifier, then the seal, and the helper for what it
 * finds does nothing until that tool can be used.
 */
#include "players/VisionPlayer.hpp"

#include "kelvora/app/vision/node/Animal.hpp"
#include "kelvora/app/vision/node/DemandBox.hpp"
#include "kelvora/app/vision/node/Focus.hpp"
#include "kelvora/app/vision/node/Magnifier.hpp"
#include "kelvora/app/vision/node/Papers.hpp"
#include "kelvora/app/vision/node/Rocker.hpp"
#include "kelvora/app/vision/node/Seal.hpp"
#include "players/MiniGame.hpp"

namespace players::vision {
namespace {

using namespace engine;
using namespace kelvora::vision;
using support::Session;

void measureEye(Session& game, const Focus& focus, const Rocker& rocker) {
    if (!focus.canCheck() || !rocker.canTouch()) return;
    const Vec2 knob = rocker.toWorld({59, 160});
    game.down(knob);
    game.waitUpTo(8, [&] {
        const Vec2 way = focus.target() - focus.point();
        // Pushes the knob towards the target by at most 100: a gap of 250 is scaled by 0.4 to 100,
        // while a gap of 40 is kept, so the push softens near the goal.
        game.move(knob + way * (100 / std::max(way.length(), 100.0)));
        return !focus.canCheck();
    });
    game.up();
}

void findAnimal(Session& game, const Ref<Magnifier>& magnifier) {
    if (!isReady(game, magnifier)) return;
    const DemandBox* bubble = game.find<DemandBox>();
    if (!bubble || bubble->scale() == 0) return;
    for (const Animal* animal : game.findAll<Animal>()) {
        if (animal->_index != bubble->getNowDemand()) continue;
        carry(game, magnifier, animal->worldpoint());
        // The reference turns null if the magnifier is removed meanwhile, hence the test before
        // isLocked.
        game.waitUpTo(2, [&] { return !magnifier || magnifier->isLocked(); });
        game.up();
        return;
    }
}

void stampRecord(Session& game, const Ref<Seal>& seal) {
    if (!isReady(game, seal)) return;
    carry(game, seal, game.find<Papers>()->toWorld({270, 140}));
    game.wait(0.5);
    game.up();
}

const Player kVision{"vision", [](Session& game) { playUntilOver(game, [&] { takeTurn(game); }); }};

} // namespace

void takeTurn(Session& game) {
    if (const Focus* focus = game.find<Focus>()) return measureEye(game, *focus, *game.find<Rocker>());
    if (Magnifier* magnifier = game.find<Magnifier>()) return findAnimal(game, magnifier);
    if (Seal* seal = game.find<Seal>()) stampRecord(game, seal);
}

} // namespace players::vision
