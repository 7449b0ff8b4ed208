/*
 * Tests the places in the hospital that lead to a treatment: going in, coming back, and what each
 * place does with things and roles put on it. Many tests skip the treatment itself. They hand its
 * result or its demand to SecondManage and then enter the hospital scene with the treatment's
 * name, which is how the hospital learns where the player comes from. Checks after restart or
 * rideAwayAndBack look nodes up again, by id or by class, because the old ones are gone.
 */
#include "host/items/D_coin.hpp"
#include "host/items/D_cup.hpp"
#include "kelvora/app/hospital/node/building/S_ambulance.hpp"
#include "kelvora/app/hospital/node/entrances/S_entranceTip.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_atm.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_dentist.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_fractureBed.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_scald.hpp"
#include "kelvora/app/hospital/node/fixtures/water/S_tap.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

using testing::ElementsAre;

struct Place {
    const char* name;
    int floor;
};

// The atm stands on two floors and so has two entries; the name alone does not tell them apart,
// the open floor does.
constexpr Place kEntrances[] = {{"vision", 2}, {"dispensary", 1}, {"dentist", 2},  {"scald", 1},
                                {"atm", 1},    {"atm", 4},        {"fracture", 2}, {"car", 1}};

struct EntrancesTest : support::HospitalTest {
    static S_baseSecondaryEntrance& entranceOf(const std::string& name) {
        return dynamic_cast<S_baseSecondaryEntrance&>(*SecondManage::get().getSecondaryEntranceByName(name));
    }

    void returnFrom(const std::string& name, SecondLayerInfo info = {}) {
        // Stored before the scene is entered, because the scene's parameters carry the treatment's
        // name but not its result.
        SecondManage::get().saveSecondLayerInfoByName(name, std::move(info));
        game().enter("hospital", HospitalSceneParams{1, {}, name});
        game().step();
    }
};

TEST_F(EntrancesTest, EachLeadsToItsTreatmentOnceByItselfOrByItsTip) {
    for (const auto& [name, floor] : kEntrances) {
        for (const bool byTip : {false, true}) {
            open(floor);
            game().wait(1);
            S_baseSecondaryEntrance& entrance = entranceOf(name);
            // The tip is a child of the entrance, and a tap on either must lead to the same
            // treatment.
            const Node& target = byTip ? *entrance.childrenOf<S_entranceTip>().at(0) : static_cast<Node&>(entrance);
            // The second tap comes before the scene has changed and must not be recorded: the log
            // holds exactly one event.
            for (int tap = 0; tap < 2; ++tap) tapOn(target, Vec2{target.cw() * 0.6, target.ch() * 0.25});
            EXPECT_THAT(game().log().events, ElementsAre(std::string("recordrtvwkp004:") + name));
            game().wait(1.2);
            EXPECT_EQ(game().sceneName(), name);
        }
    }
}

TEST_F(EntrancesTest, NoneOpensUnderASecondFinger) {
    open(4);
    S_entrance_atm& atm = prop<S_entrance_atm>();
    // This finger stays down, so the tap that follows is made by a second one.
    game().down({500, 5});
    game().tap(atm);
    EXPECT_THAT(game().log().events, testing::IsEmpty());
}

TEST_F(EntrancesTest, AReturnShowsThePatientAndTheEntranceOnEveryShape) {
    for (const Size size : support::kShapes) {
        for (const auto& [name, floor] : kEntrances) {
            SCOPED_TRACE(name);
            // The start is on another floor than the entrance: 5 for the entrance on 4, and 3 for
            // those on 1 and 2.
            open(floor == 4 ? 5 : 3, {.size = size});
            SecondManage& demands = SecondManage::get();
            demands.setDemand("5", name);
            // What is handed out here on leaving goes straight back into the hospital's
            // parameters, without the treatment scene in between.
            const SecondSceneParams left = demands.enterBeforeEvent(name);
            game().enter("hospital", HospitalSceneParams{left.floorIndex, left.rootNodePoint, name});
            game().step();

            EXPECT_FALSE(demands.isExistDemands());
            const Movable& patient = again(*demands.getRoleByName("5"));
            std::vector<Rect> shown{patient.worldBox(), entranceOf(name).worldBox()};
            // The car wash is the ambulance as much as its washer, which a narrow screen cannot show with it.
            if (name == std::string("car") && size.w / size.h > 1.5) shown.push_back(prop<S_ambulance>().worldBox());
            // The union equals the view only if the box lies inside it; a box that sticks out on
            // any side would make the union larger.
            for (const Rect box : shown) EXPECT_EQ(V.box().united(box), V.box());
        }
    }
}

TEST_F(EntrancesTest, EarlierPatientsMakeRoomForTheNext) {
    open(1);
    SecondManage& demands = SecondManage::get();
    std::vector<RecordId> patients;
    for (const char* name : {"5", "6", "12"}) {
        demands.setDemand(name, "scald");
        const SecondSceneParams left = demands.enterBeforeEvent("scald");
        game().enter("hospital", HospitalSceneParams{left.floorIndex, left.rootNodePoint, "scald"});
        game().wait(1);
        const RecordId id = *demands.getRoleByName(name);
        // Each newcomer gets the very same place, so the one before must have been moved off it.
        EXPECT_EQ(again(id).point(), (Vec2{4700, 200}));
        patients.push_back(id);
    }
    restart();
    for (std::size_t index = 0; index < patients.size(); ++index) {
        // The remainder closes the circle: 0 with 1, 1 with 2, and 2 with 0 are all the pairs of
        // three patients.
        const Movable& next = again(patients[(index + 1) % patients.size()]);
        EXPECT_FALSE(again(patients[index]).worldBox().overlaps(next.worldBox()));
    }
}

TEST_F(EntrancesTest, TheCashMachinePaysWholeBanknotesThatStay) {
    open(1);
    returnFrom("atm");
    // Only full hundreds pay: 99 gives no note, and 250 gives two, with the remaining 50 dropped.
    returnFrom("atm", AtmResult{99});
    EXPECT_TRUE(prop<S_entrance_atm>().childrenOf<D_coin>().empty());
    returnFrom("atm", AtmResult{250});
    // The notes are counted after a restart, so they must have been saved with the machine.
    restart();

    S_entrance_atm& atm = prop<S_entrance_atm>();
    const auto notes = atm.childrenOf<D_coin>();
    ASSERT_EQ(notes.size(), 2);
    for (const D_coin* note : notes) {
        EXPECT_NEAR(note->px(), 118, 20);
        EXPECT_EQ(note->px(), std::round(note->px())) << "a whole number of points from the middle";
        EXPECT_NEAR(note->py(), 30, 1e-9);
    }
    carry(*notes.back(), atm, {125, 200});
    EXPECT_TRUE(isOnFloor(*notes.back()));
    // Below zero in the machine's own coordinates means that the note has dropped to the floor
    // beneath it.
    EXPECT_LT(bottomIn(*notes.back(), atm).y, 0);
}

TEST_F(EntrancesTest, TheAmbulanceIsDirtyUntilItHasBeenWashed) {
    open(1);
    EXPECT_FALSE(prop<S_ambulance>().isDirty());
    SecondManage::get().saveAwaitDemandList({"car"});
    SecondManage::get().addDemandEvent();
    EXPECT_TRUE(prop<S_ambulance>().isDirty());
    // The floor is left and shown again in between, so the dirt must outlast the ride; coming back
    // from the treatment clears it.
    rideAwayAndBack();
    EXPECT_TRUE(prop<S_ambulance>().isDirty());
    returnFrom("car");
    EXPECT_FALSE(prop<S_ambulance>().isDirty());
}

TEST_F(EntrancesTest, TheDentalChairKeepsOnePatient) {
    open(2);
    Role& first = spawnRole();
    const RecordId id = first._myInfo.id;
    carry(first, prop<S_entrance_dentist>(), {250, 100});
    // The chair is checked as rebuilt: it must know again that it is taken and give the role its
    // pose and its tilt of 10.
    restart();

    S_entrance_dentist& chair = prop<S_entrance_dentist>();
    EXPECT_TRUE(chair._isRole);
    EXPECT_EQ(again(id).rotate(), 10);
    EXPECT_EQ(again(id)._status, Role::Sitting);
    Role& second = spawnRole("2");
    carry(second, chair, {250, 100});
    // A taken chair refuses the next role, which falls to the floor; picking up the first one
    // frees it.
    EXPECT_TRUE(isOnFloor(second));
    pickUp(again(id));
    EXPECT_FALSE(chair._isRole);
}

TEST_F(EntrancesTest, TheBedTakesOnePatientEmptyHandedAndSmallThings) {
    open(2);
    Role& patient = spawnRole();
    const RecordId id = patient._myInfo.id;
    // The lower limit lies between the two drops of this patient: -46 is refused here, and -45 is
    // taken below, where the patient snaps to {300, 130}.
    carry(patient, prop<S_entrance_fractureBed>(), {200, -46});
    EXPECT_TRUE(isOnFloor(patient));
    Movable& held = spawn("D_toy");
    carry(held, patient, patient.centre());
    carry(patient, prop<S_entrance_fractureBed>(), {200, -45});
    EXPECT_LT((patient.point() - Vec2{300, 130}).length(), 0.01);
    // Lying down empties the hands: the toy that the patient carried ends on the floor.
    EXPECT_TRUE(isOnFloor(held));

    rideAwayAndBack();
    EXPECT_EQ(timesHeard("sfx26100007"), 1) << "it lies down again in silence";
    S_entrance_fractureBed& bed = prop<S_entrance_fractureBed>();
    EXPECT_EQ(again(id)._status, Role::LyingFlat);
    Movable& toy = spawn("D_toy");
    carry(toy, bed, {5, 30});
    // Let go too far to the left, the toy is moved in until its left edge is at 20, hence half its
    // width on top; its bottom rests at 80.
    EXPECT_LT((bottomIn(toy, bed) - Vec2{20 + carriedSize(toy).w / 2, 80}).length(), 0.01);
    Role& second = spawnRole("2");
    carry(second, bed, {200, 100});
    EXPECT_TRUE(isOnFloor(second));
}

TEST_F(EntrancesTest, TheBasinFillsItsCupAndRocksWhatLiesInIt) {
    open(1);
    S_entrance_scald& basin = prop<S_entrance_scald>();
    D_cup& cup = *basin.childrenOf<D_cup>().at(0);
    const Vec2 rest = cup.point();
    const std::size_t dry = basin.childCount();
    const auto turnTap = [&](double seconds) {
        game().tap(*basin.childrenOf<S_tap>().at(0));
        game().wait(seconds);
    };

    // Four quick turns go on, off, on, off, and the fifth leaves the water running. The sixth,
    // further down, turns it off.
    for (int turn = 0; turn < 4; ++turn) turnTap(0.25);
    turnTap(1.3);
    EXPECT_EQ(basin.childCount(), dry + 2) << "two waves, however often it was turned";
    EXPECT_EQ(cup._status, D_cup::Full);
    // The cup is caught in mid-bob here; once the water is off, it must be back at its resting
    // point.
    EXPECT_NE(cup.point(), rest);
    turnTap(2);
    EXPECT_EQ(basin.childCount(), dry);
    EXPECT_LT((cup.point() - rest).length(), 0.01);

    const RecordId id = cup._myInfo.id;
    restart();
    EXPECT_EQ(again(id)._status, D_cup::Full);
    tapOn(again(id), Vec2{20, 40});
    EXPECT_EQ(again(id)._status, D_cup::Empty);
}

TEST_F(EntrancesTest, TheBasinStartsABobOverOneUnderWayAndWhatLiesInItStaysInItsPlace) {
    open(1);
    S_entrance_scald& basin = prop<S_entrance_scald>();
    D_cup& cup = *basin.childrenOf<D_cup>().at(0);
    const Vec2 rest = cup.point();
    // The water, turned off as a bob has begun and at once on again, begins its next bob 0.9 s later, before the one
    // under way ends. Then `whileBoth` is given that one.
    const auto bobTwice = [&](const std::function<void(Action&)>& whileBoth) {
        basin.waterFlowsOut();
        game().wait(0.95);
        // Copies the handle before the water is turned on again, as _moveAct names the later bob
        // once that has begun.
        Action first = cup._moveAct;
        basin.stopWater();
        basin.waterFlowsOut();
        // The second bob starts after 0.9 s, so at 0.92 s it is only just under way.
        game().wait(0.92);
        ASSERT_TRUE(first);
        whileBoth(first);
        basin.stopWater();
        game().wait(2.5);
    };

    // Ten rounds let a small error in each add up to more than the 0.01 allowed.
    for (int round = 0; round < 10; ++round) bobTwice([](Action&) {});
    EXPECT_LT((cup.point() - rest).length(), 0.01) << "bobs add up, and each comes back";

    bobTwice([&](Action& first) {
        // With the first bob stopped, _moveAct can only still hold if the second is an action of
        // its own.
        first.stop();
        EXPECT_TRUE(cup._moveAct) << "a bob begins while the one before still runs";
    });
}

TEST_F(EntrancesTest, TheBasinRefusesWhatIsTooBigOrTooMuch) {
    open(1);
    S_entrance_scald& basin = prop<S_entrance_scald>();
    Movable& wide = spawn("D_toy", {{"tag", 19}, {"size", 1.5 / VOSPEL_BG_SCALE2}});
    carry(wide, basin, {90, 100});
    EXPECT_NE(wide.holder(), &basin);
    for (int count = 0; count < 8; ++count) carry(spawn("D_coin"), basin, {90, 100}, 0.3);
    // Counts all children, the basin's own parts such as the tap and the cup included, not just
    // the coins.
    EXPECT_EQ(basin.childCount(), 13);
}

} // namespace
} // namespace kelvora::hospital
