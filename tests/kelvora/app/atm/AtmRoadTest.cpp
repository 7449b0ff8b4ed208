/*
 * Plays the cash machine game from the hospital and back, and counts the banknotes that it leaves
 * there. A visit starts with a tap on the entrance, takes turns until the game is over and waits
 * for the hospital to settle before anything is counted.
 */
#include "host/items/D_coin.hpp"
#include "kelvora/app/atm/node/Card.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_atm.hpp"
#include "kelvora/com/BadgeContor.hpp"
#include "players/AtmPlayer.hpp"
#include "players/MiniGame.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::atm {
namespace {

using namespace players::atm;

/// From the hospital's cash machine through the game and back, by touches alone.
class AtmRoadTest : public support::HospitalTest {
protected:
    void goIn() {
        tapOn(prop<hospital::S_entrance_atm>());
        game().await<Card>();
    }
    void awaitHospital() {
        game().waitUntil([this] { return game().sceneName() == "hospital"; });
        game().wait(6);
    }
    void play(int amount) {
        goIn();
        players::playUntilOver(game(), [&] { takeTurn(game(), amount); });
        awaitHospital();
    }
    /// Those that lie at the machine, in sight.
    long banknotes() {
        const Node& machine = *game().find<hospital::S_entrance_atm>();
        // Notes outside the visible box are not counted, so the number is what a player could see.
        return std::ranges::count_if(machine.childrenOf<D_coin>(),
                                     [](const D_coin* note) { return V.box().contains(note->worldpoint()); });
    }
};

TEST_F(AtmRoadTest, EachAmountComesBackAsSavedBanknotesOnBothFloors) {
    for (const int floor : {1, 4}) {
        for (const int amount : {100, 200, 500, 1000}) {
            SCOPED_TRACE(testing::Message() << amount << " on floor " << floor);
            // The remainder picks one of the shapes: amount 200 on floor 1 gives 201 % 3 = 0.
            open(floor, {.size = support::kShapes[(amount + floor) % 3]});
            play(amount);
            EXPECT_EQ(LifeTool::mainLayer()._nowIndex, floor);
            // One note stands for 100, so 500 leaves 5. The same count after the restart shows
            // that they were saved.
            EXPECT_EQ(banknotes(), amount / 100);
            restart();
            EXPECT_EQ(banknotes(), amount / 100);
        }
    }
}

TEST_F(AtmRoadTest, AnEarlyReturnPaysNothingAndNorDoesTheDepositAfterIt) {
    unsigned seed = 0;
    for (const Size shape : support::kShapes) {
        SCOPED_TRACE(shape.w);
        ++seed;
        open(seed % 2 ? 1 : 4, {.seed = seed, .size = shape});
        goIn();
        // Stops at the first bill, when the withdrawal has begun but nothing has been carried
        // home.
        game().waitUntil([this] {
            takeTurn(game(), 1000);
            return game().find<Money>() != nullptr;
        });
        game().back();
        awaitHospital();
        EXPECT_EQ(banknotes(), 0);

        play(kDeposit);
        EXPECT_EQ(banknotes(), 0);
        // One badge after two visits: the one that was broken off earns none.
        EXPECT_EQ(BadgeContor::get().BADGE_AMOUNT(), 1);
    }
}

} // namespace
} // namespace kelvora::atm
