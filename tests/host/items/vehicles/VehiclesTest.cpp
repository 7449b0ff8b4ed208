/*
 * Seats roles on vehicles by dragging and checks the holder, the pose and what the rider
 * displaces. The pose and the holding must last through a restart or through a move of the vehicle
 * into another holder.
 */
#include "host/items/vehicles/Vehicles.hpp"

#include "kelvora/app/hospital/node/medical/S_ambulance_place.hpp"
#include "support/HospitalTest.hpp"

namespace host {
namespace {

struct VehiclesTest : support::HospitalTest {};

TEST_F(VehiclesTest, EachCarriesOneRiderAndKeepsItOverARestart) {
    for (const char* name : {"D_wheelchair", "D_stretcher", "D_diningcar", "D_sweeper"}) {
        SCOPED_TRACE(name);
        open(3);
        Movable& vehicle = spawn(name);
        carry(vehicle, LifeTool::rootNode(), {2330, 60});
        Role& rider = spawnRole();
        carry(rider, vehicle, {100, 70});
        ASSERT_EQ(rider.holder(), &vehicle);
        // Kept by value to compare with the role rebuilt after the restart.
        const int pose = rider._status;
        EXPECT_EQ(pose, vehicle.is("d_stretcher") ? Role::LyingFlat : Role::Sitting);

        // The vehicle moves with its rider aboard before a second role tries the same spot, so the
        // place must still count as taken.
        carry(vehicle, LifeTool::rootNode(), {2650, 60});
        Role& second = spawnRole("2");
        carry(second, vehicle, {100, 70});
        EXPECT_NE(second.holder(), &vehicle);
        second.remove();

        const RecordId id = rider._myInfo.id;
        restart();
        auto& back = again<Role>(id);
        EXPECT_EQ(back._status, pose);
        // Leaving the vehicle has to end the pose it imposed.
        carryToFloor(back);
        EXPECT_EQ(back._status, Role::Standing);
    }
}

TEST_F(VehiclesTest, ARiderClearsItsPlaceButNotTheOtherDeck) {
    open(5);
    auto& car = prop<D_diningcar>();
    // The car starts with four things on it. The rider's drop point lies on one deck, so two are
    // cleared and the two on the other deck stay.
    ASSERT_EQ(car.childrenOf<DynamicNode>().size(), 4u);
    carry(spawnRole(), car, {120, 140});
    EXPECT_EQ(car.childrenOf<DynamicNode>().size(), 2u);
}

TEST_F(VehiclesTest, TheStretcherTakesItsPatientIntoTheAmbulance) {
    open(1);
    auto& stretcher = prop<D_stretcher>();
    carry(stretcher, LifeTool::rootNode(), {900, 30});
    ASSERT_TRUE(isOnFloor(stretcher));
    Role& patient = spawnRole("13");
    carry(patient, stretcher, {160, 90});

    auto& interior = prop<kelvora::hospital::S_ambulance_place>();
    carry(stretcher, interior, {200, 20});
    EXPECT_EQ(stretcher.holder(), &interior);
    EXPECT_EQ(patient.holder(), &stretcher);
    // The patient must lie within the height of the interior, not stick out above it.
    EXPECT_LT(patient.worldBox().top(), interior.worldBox().top());
}

} // namespace
} // namespace host
