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

} // namespace
} // namespace kelvora::hospital
