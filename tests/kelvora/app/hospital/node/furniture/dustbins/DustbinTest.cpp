/*
 * Drops things into the bins of every floor and checks what vanishes, what is refused and what a
 * shut lid does. Nearly all of it goes through one helper that releases a new item and reports
 * whether it is gone, from the game and from the saved world alike. Lids are worked by tapping,
 * and their state has to survive both a restart and a ride.
 */
#include "host/items/household/D_book.hpp"
#include "kelvora/app/hospital/node/fixtures/kitchen/S_conveyor_belt.hpp"
#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin1.hpp"
#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin5.hpp"
#include "kelvora/app/hospital/node/furniture/dustbins/S_kitchen_dustbin.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

class DustbinTest : public support::HospitalTest {
protected:
    /// Releases a new item over the bin; true if it is gone then, from the saved world too.
    bool swallows(const S_baseDustbin& bin, const LayoutEntry& entry = {"D_toy"}) {
        bringIntoView(bin);
        // The reference turns empty when the node dies, which is how the swallowing is noticed; a
        // plain one would dangle.
        const Ref<Movable> item = spawn(entry);
        const RecordId id = item->_myInfo.id;
        carry(*item, bin, {bin.cw() / 2, 50});
        const bool gone = !item;
        // Checked both ways: a swallowed item must have left the save, and a refused one must
        // still be in it.
        EXPECT_EQ(LifeWorld::get().saved().find(id) == nullptr, gone);
        // A refused item is cleared away so that it can't get in the way of the next release.
        if (item) item->remove();
        return gone;
    }

    template <class Bin>
    void expectLidWorks(int floor, std::optional<int> tag = {}) {
        SCOPED_TRACE(Bin::TAG);
        open(floor);
        tapOn(prop<Bin>(tag));
        // If this tap counted as well, the lid would be open again and the toy below would vanish.
        tapOn(prop<Bin>(tag)); // Too soon to count.
        EXPECT_FALSE(swallows(prop<Bin>(tag)));
        restart();
        EXPECT_FALSE(swallows(prop<Bin>(tag)));
        tapOn(prop<Bin>(tag));
        // Gives the lid time before the ride, after which it must still be open.
        game().wait(0.5);
        rideAwayAndBack();
        EXPECT_TRUE(swallows(prop<Bin>(tag)));
    }
};

TEST_F(DustbinTest, EveryBinSwallowsAToyButNoPetOrVehicle) {
    for (int floor = 1; floor <= 5; ++floor) {
        open(floor);
        const auto bins = game().findAll<S_baseDustbin>();
        EXPECT_FALSE(bins.empty());
        for (const S_baseDustbin* bin : bins) {
            SCOPED_TRACE(bin->_myInfo.id);
            EXPECT_TRUE(swallows(*bin));
            EXPECT_FALSE(swallows(*bin, {"D_pet"}));
            EXPECT_FALSE(swallows(*bin, {"D_wheelchair"}));
            EXPECT_EQ(bin->scale(), 1);
        }
    }
}

TEST_F(DustbinTest, AShutLidRefusesAndIsRemembered) {
    expectLidWorks<S_dustbin>(3, 3);
    expectLidWorks<S_dustbin5>(5);
    expectLidWorks<S_dustbin1>(5);
    expectLidWorks<S_kitchen_dustbin>(5);
}

TEST_F(DustbinTest, TheShutKitchenBinShutsABookAndPutsItInFront) {
    open(5);
    auto& bin = prop<S_kitchen_dustbin>();
    tapOn(bin);
    Movable& book = spawn("D_book", {{"status", D_book::Open}});
    carry(book, bin, {50, 60});
    EXPECT_EQ(book._status, D_book::Shut);
    EXPECT_TRUE(isOnFloor(book));
    // More than 20 below the bin's origin, so the book lies in front of the bin and not hidden
    // behind it.
    EXPECT_LT(bottomIn(book, bin).y, -20);
}

TEST_F(DustbinTest, TheCanteenBinClearsADishAndItsFoodOffTheConveyorsLists) {
    open(5);
    auto& bin = prop<S_dustbin1>();
    auto& conveyor = *mainLayer()._conveyor;
    Movable& dish = spawn({"D_plate", {}, {{"D_food", {{"position", Vec2{28, 8}}}}}});
    conveyor.controlEvent(S_conveyor_belt::Stop);
    // Counted after the stop and before the dish is served, so equal sums at the end mean that
    // both the plate and the food on it were struck off again.
    const std::size_t listed = conveyor._foods.size() + conveyor._plates.size();
    conveyor.serve(*dish.asItem());
    carry(dish, bin, {50, 50});
    EXPECT_EQ(conveyor._foods.size() + conveyor._plates.size(), listed);
}

TEST_F(DustbinTest, AnUnknownTagMakesAPlainOpenBin) {
    open(1);
    // Asks for a shut bin, but with this tag the lid is ignored and the toy is still swallowed.
    const Params params{{"tag", 9}, {"isOpen", false}, {"position", Vec2{3500, 40}}};
    EXPECT_TRUE(swallows(LifeTool::loadUI<S_dustbin>(params, LifeTool::rootNode())));
}

} // namespace
} // namespace kelvora::hospital
