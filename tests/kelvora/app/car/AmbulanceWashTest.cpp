/*
 * Raises a car demand in the hospital and checks that the ambulance stays dirty when the player
 * backs out of the wash, and is clean once the wash is won, even after a restart.
 */
#include "kelvora/app/hospital/node/entrances/S_entrance_car.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "players/Player.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct AmbulanceWashTest : support::HospitalTest {};

TEST_F(AmbulanceWashTest, ADemandDirtiesTheAmbulanceUntilTheWashIsWon) {
    open(1);
    EXPECT_FALSE(prop<S_ambulance>().isDirty());
    SecondManage& demands = SecondManage::get();
    demands.saveAwaitDemandList({"car"});
    // Copied before the event is added, so the later check concerns the roles as they stood then.
    const auto specialRoles = demands.getSpecialRoles();
    ASSERT_TRUE(demands.addDemandEvent());
    EXPECT_THAT(specialRoles, testing::Contains(demands.getRoleNameBySecondName("car")));
    EXPECT_TRUE(prop<S_ambulance>().isDirty());

    // Backing out comes first, while the ambulance is still dirty.
    for (const bool isWon : {false, true}) {
        tapOn(prop<S_entrance_car>());
        game().waitUntil([&] { return game().sceneName() == "car"; });
        isWon ? players::solve(game()) : game().back();
        game().waitUntil([&] { return game().sceneName() == "hospital"; });
        game().wait(3);
        EXPECT_EQ(prop<S_ambulance>().isDirty(), !isWon);
    }
    restart();
    EXPECT_FALSE(prop<S_ambulance>().isDirty());
}

} // namespace
} // namespace kelvora::hospital
