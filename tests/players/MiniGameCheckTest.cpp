/*
 * Plays one mini-game, named by the test parameter, from entry to the return to the hospital. A
 * test enters a fresh game with a seed, lets a scripted player or random touches act, and hands
 * over to expectBack, which reads the event log, the sounds and the badge counter. Seeds 1 to 3
 * play untouched games, 4 to 9 start with random touches, and the back key test keeps to seed 1.
 */
#include "players/MiniGameCheck.hpp"

#include "kelvora/com/BadgeContor.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"
#include "kelvora/com/ScreenButton.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "players/Player.hpp"

namespace players {

using support::kShapes;
using support::Session;

namespace {

/// A child, an adult and a special role.
const char* const kPatients[] = {"3", "13", "21"};

/// Random touches that stay in the game: the back control is put away meanwhile.
void fiddle(Session& game, double seconds) {
    for (const double end = game.time() + seconds; game.time() < end && game.sceneName() != "hospital";) {
        game.find<kelvora::BaseSecondButtonLayer>()->childrenOf<kelvora::ScreenButton>().front()->hide();
        game.monkey(1, false);
    }
}

} // namespace

Session& MiniGameCheck::enter(unsigned seed, engine::Size shape) {
    Session& game = start({.seed = seed, .size = shape, .firstScene = ""});
    // Seed 1 gives patient 13, seed 2 gives 21 and seed 3 gives 3, so three seeds in a row cover
    // the three.
    auto& patient = kelvora::SecondManage::get().SECOND_ROLES_CONFIG.at(kPatients[seed % std::size(kPatients)]);
    game.enter(GetParam(), kelvora::SecondSceneParams{.roleInfo = &patient});
    return game;
}

void MiniGameCheck::expectBack(bool finished) {
    ASSERT_TRUE(game().waitUpTo(3, [this] { return game().sceneName() == "hospital"; }));
    EXPECT_EQ(std::ranges::count(game().log().events, "recordSecondTimeEnd"), 1);
    EXPECT_EQ(std::ranges::count(game().log().sounds, "sfx26152126"), finished ? 1 : 0) << "fireworks";
    const auto awarded = [] { return kelvora::BadgeContor::get().BADGE_AMOUNT() == 1; };
    // Without a win the wait has to run out its three seconds, so a late badge is caught too.
    EXPECT_EQ(game().waitUpTo(3, awarded), finished);
}

TEST_P(MiniGameCheck, ItsPlayerWinsOnEveryShape) {
    for (const engine::Size shape : kShapes) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", width " << shape.w);
            solve(enter(seed, shape));
            expectBack(true);
        }
    }
}

TEST_P(MiniGameCheck, ItsPlayerWinsAfterRandomTouches) {
    for (unsigned seed = 4; seed <= 9; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Session& game = enter(seed, kShapes[seed / 2 % std::size(kShapes)]);
        fiddle(game, 5.0 * seed);
        // The touches may have won already, and solve would then look for a player of the
        // hospital.
        if (game.sceneName() != "hospital") solve(game);
        expectBack(true);
    }
}

TEST_P(MiniGameCheck, TheBackKeyLeavesOnceAndWithoutReward) {
    for (const double seconds : {0, 1, 4}) {
        SCOPED_TRACE(testing::Message() << "after " << seconds << " s");
        Session& game = enter(1, kShapes[0]);
        fiddle(game, seconds);
        game.back();
        game.wait(0.2);
        game.back();
        expectBack(false);
    }
}

} // namespace players
