/*
 * Rides the lift and checks what arrives, how long it takes and which touches count meanwhile. The
 * tests tap the lift's button, choose a row in the popup and then follow _nowIndex, the sounds and
 * the position of the root node. Passengers are looked up by record id after a ride, since their
 * nodes may have been rebuilt.
 */
#include "kelvora/app/hospital/node/building/S_elevator.hpp"
#include "kelvora/app/hospital/node/building/S_elevatorButton.hpp"
#include "kelvora/app/hospital/node/phone/Phone.hpp"
#include "kelvora/app/hospital/node/popup/PopupElevator.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct ElevatorTest : support::HospitalTest {
    void openPanel() {
        tapOn(prop<S_elevatorButton>());
        game().await<PopupElevator>();
        // await ends as soon as the popup exists; the rows are tapped a little later.
        game().wait(0.6);
    }

    void tapRow(int floor) { game().tap(game().find<PopupElevator>()->rowOf(floor)); }
};

TEST_F(ElevatorTest, APassengerRidesToEveryFloorWithWhatItHolds) {
    for (const Size size : support::kShapes) {
        open(1, {.size = size});
        Role& role = spawnRole();
        carry(role, prop<S_elevator>(), {130, 40});
        Movable& toy = spawn("D_toy");
        carry(toy, role, role.centre());
        const RecordId roleId = role._myInfo.id;
        const RecordId toyId = toy._myInfo.id;

        // Goes up and down, over one floor and over several, and ends where it began.
        for (const int floor : {2, 5, 3, 4, 1}) {
            openPanel();
            tapRow(floor);
            game().waitUntil([&] { return mainLayer()._nowIndex == floor; });
            EXPECT_EQ(LifeTool::rootNode().py(), 0);
            EXPECT_TRUE(prop<S_elevator>().isOpen());
            // One restart in mid-tour shows that the lift, its passenger and the toy in hand come
            // back from the saved game as well.
            if (floor == 3) restart();
            EXPECT_EQ(again(roleId).holder(), &prop<S_elevator>());
            EXPECT_EQ(again(toyId).holder(), &again(roleId));
        }
        carryToFloor(again(roleId));
        EXPECT_TRUE(isOnFloor(again(roleId)));
    }
}

TEST_F(ElevatorTest, ARideTakesItsTimeAndNoTouches) {
    open(2);
    openPanel();
    const Vec2 from = LifeTool::rootNode().point();
    // The floor it is already on starts no ride, 4 does, and 1 comes too late: the ride ends on 4.
    tapRow(2);
    tapRow(4);
    tapRow(1);
    const double chosen = game().time();
    game().wait(0.6);
    game().drag({600, 20}, {300, 20});
    game().tap({V.w - 72, V.h - 68});
    game().back();

    game().waitUntil([&] { return timesHeard("sfx26104024") == 1; });
    // The parts add up to 1.8 s, so 1.6 to 2.0 s pass.
    EXPECT_NEAR(game().time() - chosen, 0.2 + 1.4 + 0.2, 0.2);
    // From 2 to 4 the world slides by two view heights; after the ride it stands at `from` again,
    // and _nowIndex alone tells the floor.
    EXPECT_NEAR(LifeTool::rootNode().py(), -2 * V.h, 2);
    EXPECT_EQ(timesHeard("sfx26104023"), 1);
    game().wait(1.2);
    EXPECT_EQ(mainLayer()._nowIndex, 4);
    EXPECT_EQ(LifeTool::rootNode().point(), from);
    EXPECT_FALSE(mainLayer()._popup);

    game().tap(*game().find<Phone>());
    EXPECT_TRUE(mainLayer()._phonePopup);
}

TEST_F(ElevatorTest, WithoutAChoiceTheDoorsCloseAgain) {
    open(1);
    S_elevator& lift = prop<S_elevator>();
    const Vec2 middle = game().centreOf(lift);
    game().drag(middle, middle + Vec2{80, 0});
    game().wait(2);
    EXPECT_FALSE(lift.isOpen()) << "a drag only scrolls";

    tapOn(lift);
    game().wait(10);
    EXPECT_TRUE(lift.isOpen());
    game().tap({20, 20});
    game().wait(5);
    EXPECT_FALSE(game().find<PopupElevator>());
    EXPECT_FALSE(lift.isOpen());
    EXPECT_FALSE(mainLayer()._noTouch);
}

} // namespace
} // namespace kelvora::hospital
