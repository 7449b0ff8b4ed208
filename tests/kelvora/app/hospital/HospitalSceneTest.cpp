/*
 * Tests the hospital scene as a whole: what survives a restart, where the view stands after a back
 * press or a change of window, when a badge counts, and whether random touches can leave it stuck.
 * Several tests enter the vision game and come back, which builds the hospital anew, so nodes are
 * fetched afresh through mainLayer() or again(). A new window shape is taken up late, once nothing
 * is held, open or being played, and the tests check both the waiting and the change.
 */
#include "kelvora/app/hospital/layer/ButtonLayer.hpp"
#include "kelvora/app/hospital/node/building/S_elevator.hpp"
#include "kelvora/app/hospital/node/phone/Phone.hpp"
#include "kelvora/com/BadgeContor.hpp"
#include "players/Player.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct HospitalSceneTest : support::HospitalTest {};

TEST_F(HospitalSceneTest, WhatIsCarriedStaysWhereItWasPut) {
    open(3);
    Movable& clothes = spawn("D_clothes");
    // The id outlives the node; after the ride and the restart, the reference above must not be
    // used.
    const RecordId id = clothes._myInfo.id;
    const Vec2 spot{3000, 40};
    carry(clothes, LifeTool::rootNode(), spot);
    rideAwayAndBack();
    restart();
    EXPECT_TRUE(isOnFloor(again(id)));
    EXPECT_LT((bottomIn(again(id), LifeTool::rootNode()) - spot).length(), 0.01);
}

TEST_F(HospitalSceneTest, TheBackKeyOnlyLeadsToTheLift) {
    open(4);
    LifeTool::rootNode().centreOn(5000);
    game().back();
    game().wait(1);
    EXPECT_NEAR(game().centreOf(*mainLayer()._elevator).x, V.w_2, 0.01);
}

TEST_F(HospitalSceneTest, TakesTheWindowsNewShapeOnceNothingIsHeldOrOpen) {
    open(3);
    LifeTool::rootNode().centreOn(3000);
    // The floor coordinate at the screen's left edge, which can be compared before and after a
    // change of shape.
    const double leftEdge = LifeTool::rootNode().toLocal({}).x;
    pickUp(spawn("D_toy"));
    game().resize({1024, 768});
    game().wait(2);
    // The toy is still held, so the old height stays.
    EXPECT_EQ(V.h, 540);
    game().up();
    game().wait(1);
    // At 1024 by 768 the width of 960 calls for a height of 960 * 768 / 1024 = 720.
    EXPECT_EQ(V.h, 720);
    EXPECT_EQ(mainLayer()._nowIndex, 3);
    EXPECT_NEAR(LifeTool::rootNode().toLocal({}).x, leftEdge, 0.01);

    game().tap(*game().find<Phone>());
    game().resize({1680, 720});
    game().wait(2);
    EXPECT_TRUE(mainLayer()._phonePopup);
    game().back();
    game().wait(1);
    // Taken up after the popup has closed: a height of 540 at 1680 by 720 gives a width of 540 *
    // 1680 / 720 = 1260.
    EXPECT_EQ(V.w, 1260);
}

TEST_F(HospitalSceneTest, AReturnFindsItsPlaceAfterTheWindowChangedDuringTheGame) {
    open(2);
    LifeTool::rootNode().centreOn(4000);
    const double leftEdge = LifeTool::rootNode().toLocal({}).x;
    // Hands over the floor's position under the old shape; the return must show the same left edge
    // under the new one.
    game().enter("vision", SecondSceneParams{.rootNodePoint = LifeTool::rootNode().point(), .floorIndex = 2});
    game().resize({1024, 768});
    game().wait(2);
    game().back();
    game().wait(2);
    EXPECT_EQ(V.h, 720);
    EXPECT_NEAR(LifeTool::rootNode().toLocal({}).x, leftEdge, 0.01);
}

TEST_F(HospitalSceneTest, AMiniGameKeepsItsShapeWhenTheWindowChangesAndIsStillWonThenTheHospitalTakesTheNewOne) {
    // The pairs form a ring, so each shape is once the one laid out and once the one changed to.
    const std::pair<Size, Size> changes[] = {{support::kShapes[0], support::kShapes[1]},
                                             {support::kShapes[1], support::kShapes[2]},
                                             {support::kShapes[2], support::kShapes[0]}};
    for (const auto& [before, after] : changes) {
        SCOPED_TRACE(testing::Message() << before.w << " to " << after.w);
        open(2, {.size = before});
        const Size laidOut{V.w, V.h};
        game().enter("vision", SecondSceneParams{.rootNodePoint = LifeTool::rootNode().point(), .floorIndex = 2});
        game().wait(1.5);
        game().resize(after);
        game().wait(2);
        // The game keeps the layout it began with, and solve must still win it that way.
        EXPECT_EQ(Size(V.w, V.h), laidOut);
        players::solve(game());
        EXPECT_EQ(game().sceneName(), "hospital");
        EXPECT_EQ(Size(V.w, V.h), duredirodoz::designScreenFor(after));
    }
}

TEST_F(HospitalSceneTest, ABadgeIsSeenFromItsFirstFrameAndCountsOnlyOnceItHasLanded) {
    open(2);
    // Reports the game as finished through the scene parameters, without playing it.
    const auto finishVision = [this] {
        game().enter("vision", SecondSceneParams{.rootNodePoint = LifeTool::rootNode().point(), .floorIndex = 2});
        game().wait(2);
        game().enter("hospital", HospitalSceneParams{.nowIndex = 2, .finishSecondName = "vision"});
    };

    finishVision();
    game().wait(0.5);
    EXPECT_FALSE(game().findPicture("common/ui/2.png"));
    // Entering again before the badge has appeared drops it, so the amount stays 0.
    game().enter("hospital", HospitalSceneParams{.nowIndex = 2});
    game().wait(3);
    EXPECT_EQ(BadgeContor::get().BADGE_AMOUNT(), 0);

    finishVision();
    game().waitUntil([this] { return game().findPicture("common/ui/2.png") != nullptr; });
    EXPECT_TRUE(mainLayer().getButtonLayer().isCurtainOpen());
    // Caught while still small, which shows that the curtain was open before the badge began to
    // grow.
    EXPECT_LT(game().findPicture("common/ui/2.png")->scale(), 0.2);
    game().wait(3);
    EXPECT_EQ(BadgeContor::get().BADGE_AMOUNT(), 1);
}

TEST_F(HospitalSceneTest, RandomTouchesNeverLeaveItLocked) {
    for (int floor = 1; floor <= 5; ++floor) {
        // The floor number is also the seed, so a failing run can be repeated, and it picks the
        // shape: floors 1 to 5 use shapes 1, 2, 0, 1, 2.
        open(floor, {.seed = static_cast<unsigned>(floor), .size = support::kShapes[floor % 3]});
        game().monkey(60);
        // Out of any ride, popup or mini-game.
        for (int press = 0; press < 3; ++press) {
            game().back();
            game().wait(4);
        }
        ASSERT_EQ(game().sceneName(), "hospital");
        EXPECT_FALSE(mainLayer()._noTouch);
        // A popup that opens on a tap proves that touches are really taken again.
        game().tap(*game().find<Phone>());
        EXPECT_TRUE(mainLayer()._phonePopup);
    }
}

} // namespace
} // namespace kelvora::hospital
