/*
 * Hangs a pan on a rack whose two hooks are taken at first, then frees one and tries again. The
 * pan must end on the freed hook, turned over and slightly shrunk.
 */
#include "kelvora/app/hospital/node/furniture/shelves/S_storage_shelf.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct KitchenRackTest : support::HospitalTest {};

TEST_F(KitchenRackTest, KitchenwareIsTakenDownAndHangsUpsideDownOnTheFreeHook) {
    open(3);
    auto& rack = prop<S_storage_shelf>();
    const Vec2 place = rack.point();
    Movable& pan = spawn("D_kitchenware", {{"tag", 4}});
    const RecordId id = pan._myInfo.id;
    carry(pan, rack, {30, -30});
    EXPECT_NE(pan.holder(), &rack) << "both hooks are taken";

    DynamicNode& whisk = *rack.childrenOf<DynamicNode>().back();
    // The hook at x 73 is the one freed here, and the pan is expected there later.
    ASSERT_EQ(whisk.px(), 73);
    carry(whisk, LifeTool::rootNode(), {5600, 40});
    EXPECT_EQ(whisk.rotate(), 0);
    carry(pan, rack, {30, -30}, 4);
    EXPECT_NEAR((rack.point() - place).length(), 0, 0.01) << "the shake ends where it began";

    // The first pass checks the pan as it was hung, the second as the restart brought it back.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(again(id).holder(), &prop<S_storage_shelf>());
        EXPECT_NEAR((again(id).point() - Vec2{73, 6}).length(), 0, 0.01);
        EXPECT_NEAR(std::abs(again(id).rotate()), 180, 0.01);
        EXPECT_DOUBLE_EQ(again(id).scale(), 0.9);
        restart();
    }
}

} // namespace
} // namespace kelvora::hospital
