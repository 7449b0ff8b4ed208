/*
 * Carries household items into a case and onto a role, restarts the game and checks who holds them
 * and whether they show. Nodes are found again by record id after a restart, so the ids are copied
 * beforehand.
 */
#include "host/items/household/D_medicalbox.hpp"
#include "support/HospitalTest.hpp"

namespace host {
namespace {

struct HouseholdItemsTest : support::HospitalTest {};

TEST_F(HouseholdItemsTest, TheFirstAidCaseTakesThingsWhileOpenAndHidesThemWhileShut) {
    open(2);
    Movable& box = spawn("D_medicalbox");
    carry(box, LifeTool::rootNode(), {2200, 30});
    LifeTool::rootNode().centreOn(2000);
    Movable& pills = spawn("D_equipment", {{"tag", 9}});
    const RecordId id = pills._myInfo.id;
    tapOn(box);
    game().wait(kSettleSeconds);
    carry(pills, box, {40, 30});
    ASSERT_EQ(pills.holder(), &box);

    // Shuts the case with a tap near its corner, away from the point (40, 30) where the pills were
    // dropped.
    tapOn(box, Vec2{12, 12});
    restart();
    EXPECT_FALSE(again(id).isShown());
    tapOn(*again(id).holder());
    EXPECT_TRUE(again(id).isShown());
}

TEST_F(HouseholdItemsTest, AHatStaysOnUntilAnotherIsPutOn) {
    open(2);
    Role& role = spawnRole();
    carry(role, LifeTool::rootNode(), {2200, 30});
    std::vector<RecordId> hats;
    for (const int tag : {2, 3}) {
        LifeTool::rootNode().centreOn(2000);
        Movable& hat = spawn("D_hat", {{"tag", tag}});
        hats.push_back(hat._myInfo.id);
        carry(hat, role, {role.cw() / 2, role.ch() - 10});
    }
    restart();
    // The second hat pushed the first off the head, and both places must come back from the save.
    EXPECT_TRUE(isOnFloor(again(hats[0])));
    EXPECT_TRUE(dynamic_cast<RoleHead*>(again(hats[1]).parent()));
}

} // namespace
} // namespace host
