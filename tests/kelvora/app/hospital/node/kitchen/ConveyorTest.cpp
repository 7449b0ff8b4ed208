/*
 * Checks the canteen's conveyor belt: its keys, the dishes its carriers bring, what happens to
 * things put on or taken off, and that nothing piles up over time. Carriers move while the belt
 * runs, so tests that need one to stay put press Stop before asking for middleCarrier. Letting the
 * belt run for kRound then sends the carriers through the exit, where leftovers are cleared and
 * dishes renewed, and the saved records show what was kept.
 */
#include "host/items/D_key.hpp"
#include "host/items/food/Dish.hpp"
#include "host/items/food/Food.hpp"
#include "host/items/household/D_pet.hpp"
#include "kelvora/app/hospital/config/Config.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_belt.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_button.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_empty.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_plate.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

/// Long enough for every carrier to pass through the exit chute.
constexpr double kRound = 30 * 0.8;

struct ConveyorTest : support::HospitalTest {
    void press(int key) {
        // Keys are 30 apart, starting at 27, so key 3 is tapped at x 87.
        tapOn(prop<S_conveyor_button>(), Vec2{27.0 + 30 * (key - 1), 22});
        game().wait(0.2);
    }

    // Picks the carrier nearest to x 450 at this moment. While the belt runs, a later call may
    // return another one. There must be at least one carrier, as the minimum of an empty range is
    // undefined.
    S_conveyor_empty& middleCarrier() {
        return *std::ranges::min(game().findAll<S_conveyor_empty>(), {},
                                 [](const Node* carrier) { return std::abs(carrier->px() - 450); });
    }

    /// How far the front stretch moves in one step.
    double pace() {
        // The same carrier is kept across the wait; asking again could return its neighbour and
        // give a wrong distance.
        const Node& carrier = middleCarrier();
        const double from = carrier.px();
        game().wait(0.8);
        return carrier.px() - from;
    }

    static std::size_t recordCount() { return LifeWorld::get().saved().records().size(); }
};

TEST_F(ConveyorTest, TheKeysDriveTheBeltAndAreRemembered) {
    open(5);
    // An untouched belt already runs to the right, which is why pressing that key next makes no
    // sound.
    EXPECT_NEAR(pace(), 60, 2);
    press(S_conveyor_belt::Right);
    EXPECT_EQ(timesHeard("17901001"), 0) << "that key was lit already";

    // Each key with the distance it should give per step: a negative one runs left, zero stands
    // still.
    for (const auto& [key, expected] : {std::pair{1, -60}, {2, 0}, {3, 60}}) {
        press(key);
        game().wait(1);
        EXPECT_NEAR(pace(), expected, 2);
        rideAwayAndBack();
        restart();
        // Reloading must not leave a second set of keys beside the first.
        ASSERT_EQ(game().findAll<S_conveyor_button>().size(), 1u);
        EXPECT_EQ(prop<S_conveyor_button>()._status, key);
        EXPECT_NEAR(pace(), expected, 2);
    }
}

TEST_F(ConveyorTest, WhatIsTakenOffIsKeptAndWhatStaysOnIsClearedAway) {
    // Carriers can reach the exit from either side, so both directions are tried.
    for (const int key : {S_conveyor_belt::Left, S_conveyor_belt::Right}) {
        open(5);
        press(S_conveyor_belt::Stop);
        // The belt stands still, so the carrier that loses its dish here is the one that gets the
        // toy below.
        Dish& dish = *middleCarrier().childrenOf<Dish>().at(0);
        // Sets differ in size, so the number of foods is taken from this dish and not fixed in the
        // test.
        const std::size_t helpings = dish.childrenOf<Food>().size();
        carryToFloor(dish);
        Movable& toy = spawn("D_toy");
        carry(toy, middleCarrier(), {20, 10});
        const RecordId dishId = dish._myInfo.id;
        const RecordId toyId = toy._myInfo.id;

        restart();
        EXPECT_EQ(again(dishId).childrenOf<Food>().size(), helpings);
        ASSERT_TRUE(again(toyId).holder()->is("s_conveyor_empty"));
        EXPECT_EQ(again(toyId).holder()->childCount(), 1u) << "an occupied carrier gets no dish";

        press(key);
        // After a full round the dish on the floor is untouched, the toy's record is gone, and the
        // carrier that had the toy has a dish again.
        game().wait(kRound);
        EXPECT_TRUE(isOnFloor(again(dishId)));
        EXPECT_FALSE(LifeWorld::get().saved().find(toyId));
        for (const Node* carrier : game().findAll<S_conveyor_empty>())
            EXPECT_EQ(carrier->childrenOf<Dish>().size(), 1u);
    }
}

TEST_F(ConveyorTest, AFingerOnTheFoodTakesTheWholeDishOffTheBeltAndTheFoodAloneElsewhere) {
    // Different seeds vary what the belt serves, so the touch is tried on several dishes.
    for (unsigned seed = 1; seed <= 6; ++seed) {
        open(5, {.seed = seed});
        bringIntoView(middleCarrier());
        Dish& dish = *middleCarrier().childrenOf<Dish>().at(0);
        Food& food = *dish.childrenOf<Food>().back();
        // The finger is on the food, yet the dish must be what is held, because it still stands on
        // a carrier.
        game().down(game().centreOf(food));
        ASSERT_TRUE(dish.isHeld());
        game().glide({V.w_2, 60}, 0.2);
        game().up();
        game().wait(1);

        // Off the belt, a touch on the dish itself still picks up the dish, while carrying the
        // food below takes the food alone.
        game().down(dish.toWorld({dish.cw() / 2, 8}));
        EXPECT_TRUE(dish.isHeld());
        game().up();
        game().wait(1);
        carryToFloor(food);
        EXPECT_TRUE(isOnFloor(food));
    }
}

TEST_F(ConveyorTest, NothingThatTheHospitalNeedsIsLostOnTheBelt) {
    open(2);
    const RecordId keyId = game().find<D_key>()->_myInfo.id;
    carryToFloor(again(keyId));
    // Rewrites the key's saved place to floor 5, so that it is found there after the ride. It was
    // put on the floor first, to take it out of its holder.
    LifeTool::saveNodeMyInfo(keyId, {LifeTool::rootNode().sceneId(), 5, ""});
    rideTo(5);
    press(S_conveyor_belt::Stop);
    Movable& pet = spawn("D_pet", {{"size", 0.6}});
    for (Movable* item : {&again(keyId), &pet}) {
        carry(*item, middleCarrier(), {37, 2});
        // Both must really be on a carrier, or the round below would prove nothing.
        ASSERT_TRUE(item->holder() && item->holder()->is("s_conveyor_empty"));
    }
    press(S_conveyor_belt::Right);
    game().wait(kRound);
    EXPECT_EQ(game().find<D_key>(), nullptr);
    // The belt may swallow the key, since floor 2 supplies another, but the pet has to come out
    // again.
    EXPECT_NE(game().find<D_pet>(), nullptr);
    rideTo(2);
    EXPECT_NE(game().find<D_key>(), nullptr) << "the safe has a new key";
}

TEST_F(ConveyorTest, NothingGrowsInAnHour) {
    open(5);
    S_conveyor_belt& belt = prop<S_conveyor_belt>();
    // The sets differ in size, so food is counted apart.
    const auto nodesButFood = [&] {
        int count = 0;
        for (const Node* node : game().nodes()) {
            // A node without a parent gives null in the cast, so it isn't taken for food in a
            // dish.
            const bool inDish = dynamic_cast<const Dish*>(node->parent());
            count += node->isWithin(LifeTool::rootNode()) && !inDish;
        }
        return count;
    };
    const std::size_t records = recordCount();
    const int nodes = nodesButFood();

    game().wait(3600);
    EXPECT_EQ(recordCount(), records);
    // The count may fall but not rise, unlike the records, which must match exactly.
    EXPECT_LE(nodesButFood(), nodes);
    EXPECT_EQ(belt._plates.size(), 15u);
    EXPECT_LE(belt._foods.size(), 15u * 5);
    // The belt's own list must agree with the foods really below it, so it neither keeps removed
    // ones nor misses new ones.
    EXPECT_EQ(belt._foods.size(), static_cast<std::size_t>(std::ranges::count_if(
                                      game().findAll<Food>(), [&](const Node* food) { return food->isWithin(belt); })));
}

TEST_F(ConveyorTest, EverySetNamesFoodsOfItsOwn) {
    open(5);
    std::map<std::string, std::pair<std::string, int>> foodOf;
    int entries = 0;
    for (const Config::FoodSet& set : Config::_foodTab()) {
        for (const LayoutEntry& entry : set) {
            const LifeNode& food = LifeTool::loadUI(entry, LifeTool::rootNode());
            const std::pair kind{entry.node, food._tag};
            // try_emplace stores a kind just for a picture not seen before and otherwise returns
            // the earlier entry. A picture may therefore appear twice, but always for the same
            // node and tag.
            EXPECT_EQ(foodOf.try_emplace(food.image(), kind).first->second, kind) << food.image();
            ++entries;
        }
    }
    EXPECT_EQ(Config::_foodTab().size(), 25u);
    EXPECT_EQ(entries, 41);
}

TEST_F(ConveyorTest, RolesStandBehindTheMiddleStretch) {
    open(5);
    S_conveyor_belt& belt = prop<S_conveyor_belt>();
    // The expected height of the feet also sets the drop point: 150 gives x 450 and 170 gives x
    // 510, both on the middle stretch, while 850 below is beyond it.
    for (const auto& [name, y] : {std::pair{"9", 150}, {"31", 170}}) {
        Role& role = spawnRole(name);
        carry(role, belt, {y * 3.0, 120});
        EXPECT_EQ(role.holder(), &belt);
        EXPECT_NEAR(bottomIn(role, belt).y, y, 0.5);
        carry(role, belt, {850, 120});
        EXPECT_TRUE(isOnFloor(role));
    }
}

TEST_F(ConveyorTest, WhatNoCarrierTakesFallsWhereItCanBeSeen) {
    open(5);
    S_conveyor_belt& belt = prop<S_conveyor_belt>();
    Movable& toy = spawn("D_toy");
    carry(toy, belt, {600, 50});
    EXPECT_TRUE(isOnFloor(toy));
    // With a z below the belt's, the toy would lie hidden behind it.
    EXPECT_GT(toy.z(), belt.z());
}

TEST_F(ConveyorTest, TheTrayKeepsThingsWithinItsRim) {
    open(5);
    S_conveyor_plate& tray = prop<S_conveyor_plate>();
    Movable& cup = spawn("D_cup");
    carry(cup, tray, {175, 45});
    EXPECT_EQ(cup.holder(), &tray);
    // Dropped at x 175, the cup is held back so that its right edge stays 27 short of the tray's.
    EXPECT_NEAR(cup.box().x + cup.cw(), tray.cw() - 27, 0.5);
    EXPECT_NEAR(cup.box().y, 35, 0.5);
}

} // namespace
} // namespace kelvora::hospital
