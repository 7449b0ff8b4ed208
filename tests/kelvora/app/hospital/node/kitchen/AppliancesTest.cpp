/*
 * Drives the kitchen appliances with taps, drags and timed waits, then checks who holds an item,
 * its status, its resting place and the pictures shown. Doors toggle, so the outcome of a drop
 * depends on how many taps came before it, and reordering the taps in a test changes its meaning.
 * What must outlive a restart is kept as a record id or looked up again through prop, because the
 * later checks concern the reloaded scene.
 */
#include "host/items/food/D_packaging.hpp"
#include "host/items/food/Food.hpp"
#include "kelvora/app/hospital/node/fixtures/bathroom/S_carton.hpp"
#include "kelvora/app/hospital/node/kitchen/S_disinfect_door.hpp"
#include "kelvora/app/hospital/node/kitchen/S_microwave.hpp"
#include "kelvora/app/hospital/node/kitchen/S_microwave_door.hpp"
#include "kelvora/app/hospital/node/kitchen/S_oven.hpp"
#include "kelvora/app/hospital/node/kitchen/S_refrigerator4_1.hpp"
#include "kelvora/app/hospital/node/kitchen/S_refrigerator_door4_1.hpp"
#include "kelvora/app/hospital/node/kitchen/S_sterilizer.hpp"
#include "kelvora/app/hospital/node/kitchen/S_sterilizer_door.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct AppliancesTest : support::HospitalTest {
    template <class Door>
    void tapDoor() {
        tapOn(prop<Door>());
        // A tap that follows too quickly is ignored, as the microwave test shows, so the pause
        // lets the next tap count.
        game().wait(0.5);
    }

    template <class Appliance>
    Appliance& emptied() {
        Appliance& appliance = prop<Appliance>();
        // Clears out the loose items the floor came with, so they can't take up the space a test
        // drops into. Children of other kinds stay.
        for (Node* item : appliance.template childrenOf<DynamicNode>()) item->remove();
        return appliance;
    }

    template <class Door>
    void expectNoDrift(int floor) {
        // Several door types share these lines, so the tag tells which one failed.
        SCOPED_TRACE(Door::TAG);
        open(floor);
        // Four taps move the door both ways twice, and each round starts from the reloaded door,
        // so a shift that adds up over visits would show.
        for (int change = 0; change < 4; ++change) {
            const Rect before = prop<Door>().box();
            tapDoor<Door>();
            const Rect box = prop<Door>().box();
            // Proves that the tap changed the door; without it, a dead door would pass the
            // comparison below.
            EXPECT_NE(box.w, before.w);
            rideAwayAndBack();
            restart();
            EXPECT_EQ(prop<Door>().box(), box);
        }
    }
};

TEST_F(AppliancesTest, DoorsComeBackAsTheyWereLeft) {
    expectNoDrift<S_oven_door>(3);
    expectNoDrift<S_refrigerator_door4_1>(3);
    expectNoDrift<S_microwave_door>(4);
    expectNoDrift<S_sterilizer_door>(5);
}

TEST_F(AppliancesTest, TheMicrowaveCooksAtOnceAndStopsWhenItsTimeIsUpOrItIsOpened) {
    open(4);
    auto& microwave = emptied<S_microwave>();
    const auto digitsShown = [&] {
        // The same digit picture may be shown elsewhere on the floor, so just those inside this
        // microwave count.
        return std::ranges::any_of(game().findPictures("number/4/8"),
                                   [&](Node* digit) { return digit->isWithin(microwave); });
    };
    Movable& egg = spawn("D_foodRaw", {{"tag", 9}});
    carry(egg, microwave, {70, 30});
    EXPECT_NE(egg.holder(), &microwave) << "it is shut";
    carryToFloor(egg); // Which fails if it has slipped behind the microwave.

    tapOn(prop<S_microwave_door>());
    tapOn(prop<S_microwave_door>());
    // If both taps counted, the second would have shut the door again.
    EXPECT_TRUE(microwave._isOpenDoor) << "two quick taps count once";
    game().wait(0.5);
    carry(egg, microwave, {70, 30});
    // This tap shuts the door, and the egg is cooked within its half second, long before the
    // heating time runs out.
    tapDoor<S_microwave_door>();
    EXPECT_EQ(egg._status, Food::Cooked);
    game().wait(2);
    tapDoor<S_microwave_door>();
    EXPECT_FALSE(digitsShown());

    tapDoor<S_microwave_door>();
    // The second heating is now about 0.5 + 4.4 = 4.9 seconds old and must end before 5.3. The
    // first began some 3 seconds earlier, so an end left over from it would already have cleared
    // the digits.
    game().wait(4.4);
    EXPECT_TRUE(digitsShown()) << "the first heating's end must not stop the second";
    game().wait(0.4);
    EXPECT_FALSE(digitsShown());

    const RecordId id = egg._myInfo.id;
    restart();
    EXPECT_EQ(again(id).image(), "hospital/dynamic/food/egg.png");
}

TEST_F(AppliancesTest, APackageIsUnwrappedAndPutInTheMicrowaveOrOnTheFloor) {
    open(4);
    auto& microwave = emptied<S_microwave>();
    tapDoor<S_microwave_door>();
    for (int tag = 1; tag <= 3; ++tag) {
        Movable& package = spawn("D_packaging", {{"tag", tag}});
        // Dropped here, the package opens and lands on the floor; the drop at {70, 30} further
        // down puts it inside.
        carry(package, microwave, {190, 60});
        EXPECT_EQ(package._status, D_packaging::Opened);
        EXPECT_TRUE(isOnFloor(package));
        carry(package, microwave, {70, 30});
        tapDoor<S_microwave_door>();
        EXPECT_EQ(package._status, D_packaging::Cooked);
        // Opens the door again, because the next tag's package needs it open.
        tapDoor<S_microwave_door>();
        package.remove();
    }
}

TEST_F(AppliancesTest, TheOvenCooksWhatIsInsideAndNotWhatIsOnTop) {
    open(3);
    auto& oven = emptied<S_oven>();
    tapDoor<S_oven_door>();
    Movable& plate = spawn("D_plate");
    carry(plate, oven, {50, 20});
    Movable& inside = spawn("D_foodRaw", {{"tag", 1}});
    // The food lies on a plate, so the oven has to reach what is nested and not just its own
    // children.
    carry(inside, plate, {28, 10});
    Movable& onTop = spawn("D_foodRaw", {{"tag", 2}});
    carry(onTop, oven, {60, 110});
    tapDoor<S_oven_door>();
    EXPECT_EQ(inside._status, Food::Cooked);
    // The oven holds what stands on top too, so the holder alone can't tell which food should be
    // cooked.
    EXPECT_EQ(onTop.holder(), &oven);
    EXPECT_EQ(onTop._status, Food::Raw);

    carry(onTop, plate, {28, 10});
    // The food would be held by the plate if it got in, so the test asks about the whole chain of
    // parents and not the direct holder.
    EXPECT_FALSE(onTop.isWithin(oven)) << "nothing passes through the shut door";
}

TEST_F(AppliancesTest, TheFridgeShelvesWhatFitsAndDropsTheRest) {
    open(3);
    auto& fridge = emptied<S_refrigerator4_1>();
    Movable& apple = spawn("D_foodFruit");
    carry(apple, fridge, {100, 150});
    EXPECT_TRUE(isOnFloor(apple)) << "it is shut";

    tapDoor<S_refrigerator_door4_1>();
    // Pairs of drop height and resting height, chosen at the shelf borders: 186 rests at 210 but
    // 184 at 155, and 116 rests at 140 but 114 at 35. Within one shelf the resting heights span
    // 15, such as 210 to 225.
    for (const auto& [dropY, restY] : {std::pair{250, 225}, {186, 210}, {184, 155}, {116, 140}, {114, 35}, {0, 20}}) {
        // The factor 1.0 makes a double, since braces refuse to narrow an int variable.
        carry(apple, fridge, {10, 1.0 * dropY});
        EXPECT_EQ(apple.holder(), &fridge);
        // Dropped at x 10, the apple is pushed right to 35, inside the fridge wall.
        EXPECT_NEAR(apple.box().x, 35, 0.5);
        EXPECT_NEAR(apple.box().y, restY, 0.5) << dropY;
    }
    Movable& tall = spawn("D_toy", {{"size", 1.5}});
    carry(tall, fridge, {120, 150});
    EXPECT_TRUE(isOnFloor(tall));
    // A toy that is turned away must keep its own size and not the reduced one of shelved items.
    EXPECT_EQ(tall.scale(), 1.5);

    const RecordId id = apple._myInfo.id;
    restart();
    // The apple was left on a shelf, where it is shown at 0.8, and that size must survive the
    // reload.
    EXPECT_DOUBLE_EQ(again(id).scale(), 0.8);
}

TEST_F(AppliancesTest, OpeningTheFridgeWavesTheTissueBesideIt) {
    open(3);
    const Node& tissue = *prop<S_carton>().childrenOf<DynamicNode>().at(0);
    game().wait(1);
    // A plain tapOn, because the half second in tapDoor would outlast the 0.3 seconds within which
    // the tissue must move.
    tapOn(prop<S_refrigerator_door4_1>());
    EXPECT_TRUE(game().waitUpTo(0.3, [&] { return tissue.rotate() != 0; }));
}

TEST_F(AppliancesTest, PhotosStickToTheShutFridgeAndShowAgainAfterItWasOpen) {
    for (const char* kind : {"D_photo", "D_photo2"}) {
        open(3);
        Movable& photo = spawn(kind);
        const RecordId id = photo._myInfo.id;
        carry(photo, prop<S_refrigerator_door4_1>(), {60, 20});
        tapDoor<S_refrigerator_door4_1>();
        restart();
        // An open door hides the photo but still holds it, and both facts must be restored.
        EXPECT_EQ(again(id).holder(), &prop<S_refrigerator_door4_1>());
        EXPECT_FALSE(again(id).isShown());
        tapDoor<S_refrigerator_door4_1>();
        carryToFloor(again(id));
        EXPECT_TRUE(again(id).isShown());
    }
}

TEST_F(AppliancesTest, TheSterilizerRacksLowItemsAndRunsUntilItIsOpened) {
    open(5);
    auto& cabinet = emptied<S_sterilizer>();
    const Node& idle = *game().findPicture("sterilizer/light1");
    const Node& glow = *game().findPicture("sterilizer/light3");
    Movable& plate = spawn("D_plate");
    carry(plate, cabinet, {70, 100});
    EXPECT_NE(plate.holder(), &cabinet) << "it is shut";

    tapDoor<S_sterilizer_door>();
    // Drop height, resting height and z. On the lower level z is 100 minus the resting height, so
    // 15 gives 85 and 8 gives 92: the lower plate gets the higher z.
    for (const auto& [dropY, restY, z] : {std::array{100, 75, 625}, {30, 15, 85}, {-10, 8, 92}}) {
        carry(plate, cabinet, {2, 1.0 * dropY});
        EXPECT_NEAR(plate.box().x, 10, 0.5);
        EXPECT_NEAR(plate.box().y, restY, 0.5);
        EXPECT_EQ(plate.z(), z);
    }

    for (const bool interrupted : {true, false}) {
        // The tap goes to the cabinet itself, not its door, and starts a run.
        tapDoor<S_sterilizer>();
        game().wait(2.5);
        EXPECT_EQ(idle.opacity(), 0);
        EXPECT_GT(glow.opacity(), 200);
        // Either the door cuts the run short about 3 seconds in, or 3.1 more seconds let it end by
        // itself.
        interrupted ? tapDoor<S_sterilizer_door>() : game().wait(3.1);
        EXPECT_EQ(idle.opacity(), 255);
        EXPECT_EQ(glow.opacity(), 0);
        // The particles appear just after a run that was allowed to finish.
        EXPECT_EQ(cabinet._particle->visible(), !interrupted);
    }
}

} // namespace
} // namespace kelvora::hospital
