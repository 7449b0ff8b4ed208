/*
 * Plays out how a bag comes to stand on a desk: by winning the dispensary, by handing the desk a
 * medicine list directly, or by dropping a gift on its mat. The tests share one check of a packed
 * bag and repeat it after a restart or a lift ride, so a bag has to look the same once it is
 * rebuilt as when it was made. Nodes are looked up again after each restart, and record ids tell
 * which is which.
 */
#include "host/items/household/D_packingbag.hpp"
#include "kelvora/app/dispensarymedicine/Config.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_dispensary.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk1_3.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_packing_area.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "players/Player.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

// In the desk's own coordinates. A toy released here gets wrapped, while one released at {130,
// 100} on the same desk just stays on it.
constexpr Vec2 kOnTheMat{250, 100};

class PickUpDeskTest : public support::HospitalTest {
protected:
    // Looks the bag up afresh on every call and gives null when there is none, so it can follow a
    // restart and also prove that a bag is gone. With two bags on the desk it can't tell which one
    // is meant.
    D_packingbag* bag() { return game().find<D_packingbag>(); }

    // The count comes first: it proves there is exactly one bag, so dereferencing `bag()` on the
    // next line is sound. A failed ASSERT leaves this helper but not the test that called it.
    void expectMedicinesOnTheDesk(const MedicineList& list) {
        ASSERT_EQ(game().findAll<D_packingbag>().size(), 1);
        expectMedicinesIn(*bag(), list);
    }

    /// The bag stands at its place on the desk, with the medicines as their rows give them, feet on the inside places.
    void expectMedicinesIn(D_packingbag& bag, const MedicineList& list) {
        EXPECT_EQ(bag.holder(), &prop<S_desk1_3>());
        EXPECT_EQ(bag.point(), (Vec2{246, 100}));
        const auto contents = bag.childrenOf<DynamicNode>();
        // Must stop here on a wrong count, since the loop indexes `list` by the position of each
        // child. It also fixes the order: child 0 is the first medicine of the list.
        ASSERT_EQ(contents.size(), 3);
        for (std::size_t index = 0; index < contents.size(); ++index) {
            const LayoutEntry& wanted = dispensarymedicine::Config::medicineConfig(list.at(index));
            EXPECT_EQ(contents[index]->_myInfo.node, wanted.node);
            EXPECT_EQ(contents[index]->_tag, wanted.params.integer("tag"));
            EXPECT_EQ(contents[index]->childrenOf<DynamicNode>().size(), wanted.child.size());
            // A row without an anchor falls back to the node's own, so this compares something
            // only for rows that name one.
            EXPECT_EQ(contents[index]->anchor(), wanted.params.point("anchor", contents[index]->anchor()));
            // Taking the scaled anchor offset off the point gives the foot, which doesn't depend
            // on where a picture has its anchor. The three feet stand at x 40, 55 and 70, all at y
            // 5.
            const Vec2 foot = contents[index]->point() - contents[index]->anchorOffset(contents[index]->scale());
            EXPECT_NEAR(foot.x, 40 + 15 * index, 0.1);
            EXPECT_NEAR(foot.y, 5, 0.1);
        }
    }
};

TEST_F(PickUpDeskTest, AWonDispensaryLeavesABagWithItsThreeMedicines) {
    unsigned seed = 0;
    for (const Size shape : support::kShapes) {
        open(1, {.seed = ++seed, .size = shape});
        tapOn(prop<S_entrance_dispensary>());
        game().waitUntil([this] { return game().sceneName() == "dispensary"; }, 3);
        // Copied before the game is solved, because the list has to outlive the dispensary scene
        // and the restart below.
        const auto list = std::get<MedicineList>(SecondManage::get().getSecondLayerInfoByName("dispensary"));
        players::solve(game());
        game().wait(1);

        ASSERT_TRUE(bag());
        EXPECT_TRUE(V.box().contains(game().centreOf(*bag())));
        expectMedicinesOnTheDesk(list);
        restart();
        expectMedicinesOnTheDesk(list);
    }
}

TEST_F(PickUpDeskTest, EveryMedicineFitsTheBagAndComesOutWhole) {
    open(1);
    // Together the three lists name each medicine from 1 to 9 once.
    for (const MedicineList& list : {MedicineList{3, 7, 1}, {2, 4, 5}, {6, 8, 9}}) {
        prop<S_desk1_3>().creatPackingBag(list);
        rideAwayAndBack();
        expectMedicinesOnTheDesk(list);

        // Collected while the bag still exists; after the tap `bag()` is null, yet the same nodes
        // have to live on outside it.
        const auto contents = bag()->childrenOf<DynamicNode>();
        // Each shows through the window of the bag's front picture, which its foot stands just above.
        for (DynamicNode* medicine : contents) {
            const Rect box = medicine->worldBox();
            // Both corners are turned into the bag's coordinates, where the window spans 17 to 93
            // across and 0 to 62 up.
            const Vec2 low = bag()->toLocal({box.x, box.y});
            const Vec2 high = bag()->toLocal({box.x + box.w, box.y + box.h});
            EXPECT_GE(low.x, 17) << medicine->image();
            EXPECT_LE(high.x, 93) << medicine->image();
            EXPECT_GE(low.y, 0) << medicine->image();
            EXPECT_LE(high.y, 62) << medicine->image();
        }
        tapOn(*bag());
        game().wait(kSettleSeconds);
        EXPECT_FALSE(bag());
        for (DynamicNode* medicine : contents) {
            EXPECT_TRUE(isOnFloor(*medicine));
            EXPECT_EQ(medicine->scale(), 1);
            EXPECT_LT(medicine->getBottomY(), prop<S_desk1_3>().getBottomY());
            EXPECT_TRUE(medicine->canBePickedUp());
        }
    }
    restart();
    EXPECT_FALSE(bag());
}

TEST_F(PickUpDeskTest, ABagThatWasNotFetchedStaysOnTheDeskWhenTheNextComes) {
    open(1);
    prop<S_desk1_3>().creatPackingBag({1, 2, 3});
    // Has to be read before the second bag arrives, while `bag()` can mean only this one.
    const RecordId first = bag()->_myInfo.id;
    prop<S_desk1_3>().creatPackingBag({4, 5, 6});
    restart();
    const auto bags = prop<S_desk1_3>().childrenOf<D_packingbag>();
    ASSERT_EQ(bags.size(), 2);
    // The saved id picks the expected list, so the test doesn't depend on the order in which the
    // bags come back.
    for (D_packingbag* each : bags)
        expectMedicinesIn(*each, each->_myInfo.id == first ? MedicineList{1, 2, 3} : MedicineList{4, 5, 6});
}

TEST_F(PickUpDeskTest, AGiftIsWrappedDropsToTheFloorAndCanBeUnpacked) {
    open(1);
    Movable& toy = spawn("D_toy");
    const RecordId id = toy._myInfo.id;
    // The last argument decides how far the wrapping gets: with 2 the bag has already dropped to
    // the floor, with 0.7 it is still on the desk, and with 0.3 the toy can be taken back
    // unwrapped.
    carry(toy, prop<S_desk1_3>(), kOnTheMat, 2);
    ASSERT_TRUE(bag());
    EXPECT_EQ(toy.holder(), bag());
    EXPECT_EQ(timesHeard("sfx26106031"), 1);
    EXPECT_TRUE(isOnFloor(*bag()));
    EXPECT_NEAR(bag()->py(), 110, 10);

    carry(*bag(), prop<S_desk1_3>(), kOnTheMat, 2);
    EXPECT_EQ(game().findAll<D_packingbag>().size(), 1) << "a bag is not wrapped again";
    restart();
    tapOn(*bag());
    game().wait(kSettleSeconds);
    // Released beside the mat, so the unpacked toy stays a toy held by the desk.
    carry(again(id), prop<S_desk1_3>(), {130, 100});
    EXPECT_EQ(again(id).holder(), &prop<S_desk1_3>());
}

TEST_F(PickUpDeskTest, LeavingJustAfterTheWrappingLosesNothing) {
    open(1);
    Movable& toy = spawn("D_toy");
    const RecordId id = toy._myInfo.id;
    carry(toy, prop<S_desk1_3>(), kOnTheMat, 0.7);
    restart();
    ASSERT_TRUE(bag());
    // Toy in bag and bag on desk must both be saved before the drop to the floor has run, or a
    // player leaving now would lose the gift.
    EXPECT_EQ(again(id).holder(), bag());
    EXPECT_EQ(bag()->holder(), &prop<S_desk1_3>());
}

TEST_F(PickUpDeskTest, PetsLargeThingsAndWhatIsTakenBackInTimeStayUnwrapped) {
    open(1);
    auto& desk = prop<S_desk1_3>();
    // The pet is refused for what it is, the book for its size: twice the usual measure on the
    // screen. Each is removed before the next so that the mat is free again.
    for (const LayoutEntry& entry : {LayoutEntry{"D_pet"}, {"D_book", {{"size", 2 / VOSPEL_BG_SCALE2}}}}) {
        Movable& item = spawn(entry);
        carry(item, desk, kOnTheMat);
        EXPECT_EQ(item.holder(), &desk) << entry.node;
        item.remove();
    }
    Movable& toy = spawn("D_toy");
    carry(toy, desk, kOnTheMat, 0.3);
    carryToFloor(toy);
    EXPECT_FALSE(bag());

    // Comes last because the desk can't wrap anything from here on; the same drop that would make
    // a bag now leaves the toy on the desk.
    desk._packingArea->remove();
    carry(toy, desk, kOnTheMat);
    EXPECT_EQ(toy.holder(), &desk) << "a desk without its packing area";
}

} // namespace
} // namespace kelvora::hospital
