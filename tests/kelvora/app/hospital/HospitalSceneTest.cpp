#include "kelvora/app/hospital/node/building/S_elevator.hpp"
#include "kelvora/app/hospital/node/phone/Phone.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct HospitalSceneTest : support::HospitalTest {};

TEST_F(HospitalSceneTest, WhatIsCarriedStaysWhereItWasPut) {
    open(3);
    Movable& clothes = spawn("D_clothes");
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

TEST_F(HospitalSceneTest, RandomTouchesNeverLeaveItLocked) {
    for (int floor = 1; floor <= 5; ++floor) {
        open(floor, {.seed = static_cast<unsigned>(floor), .size = support::kShapes[floor % 3]});
        game().monkey(60);
        // Out of any ride, popup or mini-game.
        for (int press = 0; press < 3; ++press) {
            game().back();
            game().wait(4);
        }
        ASSERT_EQ(game().sceneName(), "hospital");
        EXPECT_FALSE(mainLayer()._noTouch);
        game().tap(*game().find<Phone>());
        EXPECT_TRUE(mainLayer()._phonePopup);
    }
}

} // namespace
} // namespace kelvora::hospital
