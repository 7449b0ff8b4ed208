/*
 * Follows one dish from the belt through the microwave, the sink and the bin, riding the elevator
 * between floors. The dish is remembered by its record id alone, so _dish has to be set before the
 * first takeDishTo, and dish() finds the current node after each ride.
 */
#include "engine/particles/ParticleSystem.hpp"
#include "host/items/food/Dish.hpp"
#include "host/items/food/Food.hpp"
#include "kelvora/app/hospital/node/building/S_elevator.hpp"
#include "kelvora/app/hospital/node/building/S_elevatorButton.hpp"
#include "kelvora/app/hospital/node/fixtures/water/S_sink4_1.hpp"
#include "kelvora/app/hospital/node/fixtures/water/S_tap.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_belt.hpp"
#include "kelvora/app/hospital/node/kitchen/S_microwave.hpp"
#include "kelvora/app/hospital/node/popup/PopupElevator.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kPanel{160, 60};

struct DishJourneyTest : support::HospitalTest {
    Dish& dish() const { return again<Dish>(_dish); }

    void takeDishTo(int floor) {
        // The dish has to stand in the elevator before the button is pressed, or it would stay
        // behind.
        carry(dish(), prop<S_elevator>(), {130, 40});
        tapOn(prop<S_elevatorButton>());
        game().await<PopupElevator>();
        game().wait(0.6);
        // Pictures count from one and floors from zero, so floor 4 is the button ending in 5.
        game().tap(*game().findPicture("elevator/s2_" + std::to_string(floor + 1)));
        game().waitUntil([&] { return mainLayer()._nowIndex == floor; });
        game().wait(2);
    }

    LifeNode& propOf(std::string_view category) const {
        for (LifeNode* node : lifeNodesIn(LifeTool::rootNode())) {
            if (node->is(category)) return *node;
        }
        // Throwing ends the test with the category's name, since there is no node to return a
        // reference to.
        throw std::runtime_error("the floor has no " + std::string(category));
    }

    RecordId _dish;
};

TEST_F(DishJourneyTest, ADishIsTakenFromTheBeltHeatedWashedAndBinned) {
    unsigned seed = 0;
    // Each screen shape gets a new seed as well, so the food on the dish can vary.
    for (const Size size : support::kShapes) {
        open(5, {.seed = ++seed, .size = size});
        _dish = prop<S_conveyor_belt>()._plates.at(7)->_myInfo.id;
        takeDishTo(4);

        auto& microwave = prop<S_microwave>();
        tapOn(microwave, kPanel);
        game().wait(0.5);
        carry(dish(), microwave, {70, 20});
        ASSERT_EQ(dish().holder(), &microwave);
        tapOn(microwave, kPanel);
        // Long enough for the heating to end before the door is opened.
        game().wait(6);
        tapOn(microwave, kPanel);
        game().wait(0.5);
        Food& food = *dish().childrenOf<Food>().back();
        EXPECT_EQ(food.childrenOf<ParticleSystem>().size(), 1u) << "it steams";
        EXPECT_FALSE(dish().isDirty());
        carryToFloor(food);

        takeDishTo(3);
        // Taking food off leaves the dish dirty, and the dirt has to survive the ride to the sink.
        EXPECT_TRUE(dish().isDirty());
        auto& sink = prop<S_sink4_1>();
        carry(dish(), sink, {110, 40});
        tapOn(*sink.childrenOf<S_tap>().at(0));
        game().wait(4);
        EXPECT_FALSE(dish().isDirty());

        takeDishTo(5);
        const LifeNode& bin = propOf("s_dustbin1");
        carry(dish(), bin, bin.centre(), 2);
        // The record is looked for after a reload, so a binned dish that would come back is
        // caught.
        restart();
        EXPECT_FALSE(LifeWorld::get().saved().find(_dish));
    }
}

} // namespace
} // namespace kelvora::hospital
