/*
 * Puts roles on the swing, the horse and in the cradle, and checks seat, pose, sound and who is
 * turned away. Seats are measured in the moving part's own space through seatOf, so the expected
 * numbers hold while it moves. A ride takes one role at a time, so the loops carry a role off and
 * remove it before trying the next. After a ride or restart, roles are found again by record id.
 */
#include "kelvora/app/hospital/node/leisure/S_cradle.hpp"
#include "kelvora/app/hospital/node/leisure/S_cradle_button.hpp"
#include "kelvora/app/hospital/node/leisure/S_horse.hpp"
#include "kelvora/app/hospital/node/leisure/S_swing.hpp"
#include "support/HospitalTest.hpp"
#include "support/Vacate.hpp"

namespace kelvora::hospital {
namespace {

struct RidesTest : support::HospitalTest {};

// A role with the left leg angle expected on the swing. The saddle test uses the name alone.
struct Rider {
    const char* name;
    double legAngle;
};
constexpr std::array<Rider, 4> kRiders{{{"31", 0}, {"9", 40}, {"21", 35}, {"13", 10}}};

/// Where the role's seat is, in the space of what it sits on.
Vec2 seatOf(const Role& role, const Node& space) {
    // Goes from the figure's space through world space, so it works however the ride is turned at
    // that moment.
    return space.toLocal(role.figure().toWorld({0, role.figure().seatOffset()}));
}

TEST_F(RidesTest, RolesOfEverySizeStayOnTheSwingsBoard) {
    for (const auto size : support::kShapes) {
        open(5, {.size = size});
        support::vacateProps(game());
        auto& swing = prop<S_swing>();
        for (const auto [name, legAngle] : kRiders) {
            SCOPED_TRACE(name);
            Role& role = spawnRole(name);
            // Starts a new log, so the two sounds counted below belong to this role alone.
            game().takeLog();
            carry(role, swing, {60, 110}, 0.4);
            ASSERT_EQ(role.holder(), &swing);
            EXPECT_NEAR(role.leg(Side::Left).rotate(), legAngle, 1e-6);
            // Checked after each step, because a seat that slips for a moment in mid-swing would
            // be missed at the end. ASSERT stops at the first bad frame instead of reporting
            // hundreds.
            for (int frame = 0; frame < 300; ++frame) {
                game().step();
                const Vec2 seat = seatOf(role, swing.board());
                ASSERT_NEAR(seat.x, 70, 2);
                ASSERT_NEAR(seat.y, 32, 2) << "off the board's top face in frame " << frame;
            }
            EXPECT_EQ(timesHeard("sfx26106088"), 2);

            carryToFloor(role);
            EXPECT_FALSE(swing.isWork());
            // Taking the role off must bring the board straight back to its resting point, or the
            // next role would start from a shifted one.
            EXPECT_EQ(swing.board().point(), (Vec2{80, 45}));
            EXPECT_EQ(role.scale(), 1);
            role.remove();
        }
    }
}

TEST_F(RidesTest, TheSwingTakesOnlyARoleAndOnlyAtRest) {
    open(5);
    support::vacateProps(game());
    auto& swing = prop<S_swing>();
    Movable& toy = spawn("D_toy");
    carry(toy, swing, {80, 50});
    EXPECT_TRUE(isOnFloor(toy));
    toy.remove();

    Role& first = spawnRole("9");
    // The tap sets the empty swing moving, so the role that follows at once is refused; after 2.4
    // seconds it is accepted.
    tapOn(swing);
    carry(first, swing, {80, 50});
    EXPECT_TRUE(isOnFloor(first));
    game().wait(2.4);
    // A drop 30 below the swing's origin still counts.
    carry(first, swing, {80, -30});
    EXPECT_EQ(first.holder(), &swing);

    Role& second = spawnRole("2");
    carry(second, swing, {80, 50});
    EXPECT_TRUE(isOnFloor(second));
}

TEST_F(RidesTest, SavedRidersRideOnAndKeepTheirPlaces) {
    open(5);
    support::vacateProps(game());
    Role& swinger = spawnRole("9");
    carry(swinger, prop<S_swing>(), {80, 50});
    Role& rider = spawnRole("13");
    carry(rider, prop<S_horse>(), {120, 50});
    const RecordId swingerId = swinger._myInfo.id;
    const RecordId riderId = rider._myInfo.id;

    // The first round leaves and returns, the second restarts; the swing and the horse are looked
    // up anew each time.
    for (const bool restarted : {false, true}) {
        game().takeLog();
        restarted ? restart() : rideAwayAndBack();
        game().wait(0.6);
        auto& swing = prop<S_swing>();
        auto& horse = prop<S_horse>();
        EXPECT_TRUE(swing.isWork());
        EXPECT_NEAR(seatOf(again<Role>(swingerId), swing.board()).y, 32, 2);
        // Putting a saved rider back must not play this sound again.
        EXPECT_EQ(timesHeard("sfx26106061"), 0);
        EXPECT_EQ(again<Role>(riderId)._status, Role::Sitting);
        EXPECT_NEAR(again(riderId).scale(), 0.9, 1e-6);
        EXPECT_NE(horse.rotate(), 0);

        Role& latecomer = spawnRole("2");
        carry(latecomer, horse, {120, 50});
        EXPECT_TRUE(isOnFloor(latecomer));
        // A role refused by the occupied horse must not keep the 0.9 scale that the rider has.
        EXPECT_EQ(latecomer.scale(), 1);
        latecomer.remove();
    }
}

TEST_F(RidesTest, RolesOfEverySizeSitInTheSaddle) {
    open(5);
    support::vacateProps(game());
    auto& horse = prop<S_horse>();
    for (const Rider& rider : kRiders) {
        SCOPED_TRACE(rider.name);
        Role& role = spawnRole(rider.name);
        // Unlike the swing, the horse accepts a role right after a tap.
        tapOn(horse);
        carry(role, horse, {170, 60}, 3);
        ASSERT_EQ(role.holder(), &horse);
        EXPECT_LT((seatOf(role, horse) - Vec2{110, 88}).length(), 5);
        EXPECT_EQ(role.figure().face(), Face::Happy);
        EXPECT_TRUE(role.head().hasActions());

        carryToFloor(role);
        // The horse has to be level and its particles off as soon as the role leaves, so the next
        // one starts from rest.
        EXPECT_EQ(horse.rotate(), 0);
        EXPECT_FALSE(horse.childrenOf<ParticleSystem>().at(0)->isActive());
        role.remove();
    }
}

TEST_F(RidesTest, BothRidesFallSilentWhenTheFloorIsLeft) {
    open(5);
    support::vacateProps(game());
    carry(spawnRole("2"), prop<S_horse>(), {110, 54}, 10);
    carry(spawnRole("9"), prop<S_swing>(), {80, 50}, 1.2);
    // The sounds are copied before the ride, as the props that own them belong to the floor being
    // left.
    const std::array<Sound, 2> sounds{prop<S_horse>()._snd, prop<S_swing>()._workSnd};
    for (const Sound& sound : sounds) EXPECT_TRUE(sound.playing());
    rideTo(4);
    for (const Sound& sound : sounds) EXPECT_FALSE(sound.playing());
}

TEST_F(RidesTest, ARiderSnatchedFromTheHorseNeverNods) {
    open(5);
    support::vacateProps(game());
    Role& role = spawnRole("9");
    carry(role, prop<S_horse>(), {110, 54}, 0.2);
    ASSERT_NE(role.holder(), nullptr);
    pickUp(role);
    // The finger stays down during the wait, so a nod that still started would turn the head while
    // the role is held.
    game().wait(0.8);
    EXPECT_EQ(role.head().rotate(), 0);
    game().up();
}

TEST_F(RidesTest, OneBabySleepsInTheCradleWhoseKeysStillPlay) {
    open(3);
    support::vacateProps(game());
    Role& child = spawnRole("9");
    // Role 9 is turned away, while role 31 at the same point is accepted.
    carry(child, prop<S_cradle>(), {125, 100});
    EXPECT_TRUE(isOnFloor(child));
    child.remove();

    Role& baby = spawnRole("31");
    carry(baby, prop<S_cradle>(), {125, 100});
    const RecordId id = baby._myInfo.id;
    restart();
    EXPECT_EQ(again(id).holder(), &prop<S_cradle>());
    EXPECT_EQ(again<Role>(id).figure().face(), Face::Asleep);

    // The baby is still lying there, so this shows that it doesn't block the keys.
    for (int tag = 1; tag <= 8; ++tag) {
        auto& key = prop<S_cradle_button>(tag);
        game().down(game().centreOf(key));
        EXPECT_TRUE(key.image().ends_with("_2.png"));
        game().up();
        EXPECT_TRUE(key.image().ends_with("_1.png"));
        // Sound numbers run one ahead of the tags: key 1 plays the one ending in 2, key 8 the one
        // ending in 9.
        EXPECT_EQ(timesHeard("sfx2980400" + std::to_string(tag + 1)), 1);
    }
    carryToFloor(again(id));
    EXPECT_EQ(game().findPicture("cradle/blanket"), nullptr);
}

} // namespace
} // namespace kelvora::hospital
