/*
 * Works the hospital's machines and checks what they show, what they hold and what they remember.
 * Each test opens a numbered place, operates a prop by taps or by carrying things to it, and lets
 * game time pass where the machine needs it. Tests that restart keep a RecordId, since the objects
 * are built anew. Timing carries much of the meaning: several checks fall on purpose in the middle
 * of a scan, a fade or a run, when a second tap must do no harm.
 */
#include "host/items/medical/D_ct_film.hpp"
#include "host/items/medical/LabGlass.hpp"
#include "kelvora/app/hospital/node/entrances/S_chair.hpp"
#include "kelvora/app/hospital/node/medical/S_ambulance_lamp.hpp"
#include "kelvora/app/hospital/node/medical/S_ambulance_place.hpp"
#include "kelvora/app/hospital/node/medical/S_baby_scale.hpp"
#include "kelvora/app/hospital/node/medical/S_ct_bed.hpp"
#include "kelvora/app/hospital/node/medical/S_ct_printer.hpp"
#include "kelvora/app/hospital/node/medical/S_ct_view.hpp"
#include "kelvora/app/hospital/node/medical/S_microscope.hpp"
#include "kelvora/app/hospital/node/medical/S_queuing.hpp"
#include "kelvora/app/hospital/node/medical/S_suspension_machine.hpp"
#include "kelvora/app/hospital/node/medical/S_toothScreen.hpp"
#include "kelvora/app/hospital/node/medical/S_tube_rack.hpp"
#include "support/HospitalTest.hpp"

#include <set>

namespace kelvora::hospital {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct MachinesTest : support::HospitalTest {
    std::vector<D_ct_film*> printed() { return prop<S_ct_printer>().childrenOf<D_ct_film>(); }
    void scan() {
        // Four seconds cover the whole run, so callers find the bed at rest again.
        tapOn(prop<S_ct_bed>(), Vec2{360, 20});
        game().wait(4);
    }

    /// In tenths of a kilogram; -1 while the scale's screen is dark.
    int weightShown() {
        const auto parts = game().findPictures("babyscale/num/");
        if (parts.empty()) return -1;
        // The character before a four-letter ending such as ".png" is the digit. Part 1 is the dot
        // and is left out, so "3.png", the dot and "2.png" give 32, which is 3.2 kilograms.
        const auto digit = [&](int part) { return static_cast<Sprite*>(parts[part])->image().end()[-5] - '0'; };
        return 10 * digit(0) + digit(2);
    }
};

TEST_F(MachinesTest, AScanPrintsAFilmThatShinesInTheLightBox) {
    open(2);
    tapOn(*game().findPicture("ct/hole.png"), Vec2{90, 156});
    game().wait(4);
    EXPECT_THAT(printed(), IsEmpty()) << "nobody lay on the bed";

    auto& bed = prop<S_ct_bed>();
    const RecordId patient = spawnRole("13")._myInfo.id;
    carry(again(patient), bed, {200, -49});
    scan();
    EXPECT_NEAR(bed.px(), bed._position.x, 1e-6);
    // One entry for each of the two runs, including the first, which found nobody on the bed.
    EXPECT_THAT(game().log().events, ElementsAre("recordlufterk071", "recordlufterk071"));
    game().wait(0.5);
    ASSERT_THAT(printed(), SizeIs(1));

    D_ct_film& film = *printed().front();
    const RecordId id = film._myInfo.id;
    carry(film, prop<S_ct_view>(), {230, 60});
    // The film is dropped at x 230 and pulled back until its right edge is at 222. One that is 100
    // wide would rest at 172.
    EXPECT_LT((film.point() - Vec2{222 - carriedSize(film).w / 2, 30}).length(), 0.01);
    EXPECT_EQ(film._status, D_ct_film::Lit);
    tapOn(prop<S_ct_view>(), Vec2{119, 140});
    EXPECT_EQ(film._status, D_ct_film::Dim);

    restart();
    EXPECT_EQ(prop<S_ct_view>()._status, S_ct_view::Dark);
    EXPECT_EQ(again(id).holder(), &prop<S_ct_view>());
    EXPECT_EQ(again(patient)._status, Role::LyingFlat);
    // With no printer left the scan has nowhere to send its film, yet the bed must still finish
    // its work.
    prop<S_ct_printer>().remove();
    scan();
    EXPECT_FALSE(prop<S_ct_bed>()._isWork);
}

TEST_F(MachinesTest, SevenFilmsAllDifferAndATapDuringAScanPrintsAtOnce) {
    open(2);
    std::vector<int> tags;
    while (tags.size() < D_ct_film::kPictures) {
        tapOn(prop<S_ct_printer>(), Vec2{170, 200});
        game().wait(2);
        ASSERT_THAT(printed(), SizeIs(1));
        tags.push_back(printed().front()->_tag);
        // Each film is taken away before the next tap, so that exactly one is found each time.
        // Seven prints must then give seven different tags.
        printed().front()->remove();
    }
    EXPECT_THAT(tags, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));

    carry(spawnRole("13"), prop<S_ct_bed>(), {200, 40});
    tapOn(prop<S_ct_bed>(), Vec2{360, 20});
    game().wait(0.5);
    // The tap comes half a second into the scan. The film must be there long before the scan ends,
    // and the scan must accept it as its own.
    tapOn(prop<S_ct_printer>(), Vec2{170, 200});
    game().wait(1);
    EXPECT_THAT(printed(), SizeIs(1)) << "printed before the scan asks";
    game().wait(3);
    EXPECT_THAT(printed(), SizeIs(1)) << "the scan finds the film and prints no other";
}

TEST_F(MachinesTest, TheScaleFadesInAndShowsWhatLiesOnIt) {
    open(3);
    auto& scale = prop<S_baby_scale>();
    EXPECT_EQ(weightShown(), -1);
    Role& baby = spawnRole("31");
    carry(baby, scale, {84, 60}, 0);
    const Node& screen = *game().findPicture("babyscale/num/dot")->parent();
    // The opacity is read twice, at 0.1 seconds while it is still between dark and full, and 0.2
    // seconds later when it must be full.
    game().wait(0.1);
    EXPECT_THAT(screen.opacity(), testing::AllOf(testing::Gt(0), testing::Lt(255))) << "the screen fades in";
    game().wait(0.2);
    EXPECT_EQ(screen.opacity(), 255);
    const int babyWeight = weightShown();
    EXPECT_THAT(babyWeight, testing::AllOf(testing::Ge(25), testing::Le(40)));
    carryToFloor(baby);
    EXPECT_EQ(weightShown(), -1);

    auto& toy = spawn("D_toy", {{"tag", 2}});
    // The weight follows from the toy's area, cut to whole tenths: 90 by 70 is 6300, and a
    // thousandth of that is 6.3, so the scale shows 0.6 kilograms.
    const int toyWeight = static_cast<int>(toy.cw() * toy.ch() / 1000);
    const RecordId toyId = toy._myInfo.id;
    carry(toy, scale, {10, 60});
    EXPECT_EQ(weightShown(), toyWeight);
    carry(baby, scale, {84, 60});
    EXPECT_EQ(weightShown(), toyWeight + babyWeight) << "the same baby weighs the same";
    // A second baby is refused while one lies on the scale, though a toy may lie beside it.
    Role& twin = spawnRole("32");
    carry(twin, scale, {84, 60});
    EXPECT_NE(twin.holder(), &scale);
    twin.remove();
    carryToFloor(baby);
    EXPECT_EQ(weightShown(), toyWeight);

    restart();
    EXPECT_EQ(weightShown(), -1) << "dark until something more is put on";
    auto& second = spawn("D_toy", {{"tag", 2}});
    carry(second, prop<S_baby_scale>(), {120, 60});
    // The first toy still counts after the restart, even though the screen stayed dark until this
    // one was added.
    EXPECT_EQ(weightShown(), 2 * toyWeight);
    carryToFloor(again(toyId));
    carryToFloor(second);
    EXPECT_EQ(weightShown(), -1);

    // Enough films to exceed what two digits can show; the screen must stop at 9.9 and not wrap
    // round.
    for (int heavy = 0; heavy < 15; ++heavy) {
        carry(spawn("D_ct_film", {{"size", 1.4}}), prop<S_baby_scale>(), {84, 60}, 0.3);
    }
    EXPECT_EQ(weightShown(), 99);
}

TEST_F(MachinesTest, TheMachineRecoloursItsTubesAndKeepsThem) {
    open(1);
    auto& machine = prop<S_suspension_machine>();
    const auto tubes = prop<S_tube_rack>(1).childrenOf<D_testtube>();
    carry(*tubes[0], machine, {50, 70});
    carry(*tubes[1], machine, {50, 70});
    EXPECT_EQ(tubes[0]->_loc, 2);
    // The machine has room for one tube more, so the second must go elsewhere.
    EXPECT_NE(tubes[1]->holder(), &machine);

    // A run may leave the colour as it was, so up to ten are tried and the loop ends at the first
    // change.
    for (int run = 0; run < 10 && tubes[0]->colorIndex() == 1; ++run) {
        tapOn(machine, Vec2{34, 22});
        game().wait(1);
        // The first tap closes the machine and starts it. This one comes during the run and must
        // not open it; the lid opens by itself within the next 1.7 seconds.
        tapOn(machine, Vec2{34, 22});
        EXPECT_FALSE(machine._isOpen);
        EXPECT_FALSE(tubes[0]->canBePickedUp());
        game().wait(1.7);
        EXPECT_TRUE(machine._isOpen);
    }
    const int colour = tubes[0]->colorIndex();
    EXPECT_NE(colour, 1);

    const RecordId id = tubes[0]->_myInfo.id;
    restart();
    EXPECT_EQ(again<D_testtube>(id).colorIndex(), colour);
    carry(again(id), prop<S_tube_rack>(1), {62, 40});
    EXPECT_EQ(again(id)._loc, 3) << "the nearest free slot";
    // Slot 2 must be free again once the tube has moved to the rack, or the machine would stay
    // full for good.
    EXPECT_FALSE(prop<S_suspension_machine>().isTaken(2));
}

TEST_F(MachinesTest, PressingTheButtonWorksTheMachineAndLeavesItsTubesIn) {
    open(1);
    auto& machine = prop<S_suspension_machine>();
    carry(*prop<S_tube_rack>(1).childrenOf<D_testtube>().front(), machine, {50, 70});
    ASSERT_THAT(machine.childrenOf<host::LabGlass>(), SizeIs(2));
    // The tubes reach down behind the button.
    const Vec2 button = machine.toWorld({34.5, 22.8});
    // Had the press caught a tube instead of the button, this drag would pull it out and leave
    // only one glass in the machine.
    game().drag(button, button + Vec2{-150, 40});
    game().wait(0.1);
    EXPECT_THAT(machine.childrenOf<host::LabGlass>(), SizeIs(2));
    EXPECT_FALSE(machine._isOpen);
}

TEST_F(MachinesTest, SlotsAreSavedTogetherWithTheirTubes) {
    open(1);
    auto& rack = prop<S_tube_rack>(2);
    // Looks the record up afresh on every call, so it sees what is saved and not just what the
    // rack holds in memory.
    const auto savedFlags = [&] { return LifeWorld::get().saved().find(rack._myInfo.id)->params.numbers("beakerTag"); };
    D_testtube& tube = *rack.childrenOf<D_testtube>().front();
    pickUp(tube);
    EXPECT_THAT(savedFlags(), ElementsAre(0, 0, 1));
    carry(tube, rack, {42, 30});
    EXPECT_THAT(savedFlags(), ElementsAre(0, 1, 1));

    // A tube that names no slot must not free one when it leaves, so the flags below stay as they
    // were.
    tube._loc = 0;
    carryToFloor(tube);
    EXPECT_THAT(savedFlags(), ElementsAre(0, 1, 1));
}

TEST_F(MachinesTest, TwoQuickTapsOpenOneMicroscopeView) {
    open(1);
    tapOn(prop<S_microscope>());
    tapOn(prop<S_microscope>());
    game().wait(1.5);
    EXPECT_THAT(game().log().events, ElementsAre("recordlufterk252"));
    EXPECT_TRUE(mainLayer()._popup);
    game().back();
    game().wait(1.5);
    EXPECT_FALSE(mainLayer()._popup);
}

TEST_F(MachinesTest, TheAmbulanceSortsItsLoadAndKeepsItsBeacon) {
    open(1);
    auto& cabin = prop<S_ambulance_place>();
    for (Movable* load : cabin.childrenOf<Movable>()) load->remove();
    auto& cup = spawn("D_cup");
    carry(cup, cabin, {450, 120});
    EXPECT_NEAR(bottomIn(cup, cabin).y, 110, 0.01);
    // The same cup and the same drop height, but farther left it lands at 40 instead of 110: the
    // cabin has two levels.
    carry(cup, cabin, {300, 120});
    EXPECT_NEAR(bottomIn(cup, cabin).y, 40, 0.01);
    Role& patient = spawnRole();
    // The two drops lie on either side of the limit at 505. At 504 the patient is taken in and
    // moved back until the right edge fits; at 506 it lands on the floor.
    carry(patient, cabin, {504, 60});
    EXPECT_LT((patient.point() - Vec2{505 - carriedSize(patient).w / 2, 40}).length(), 0.01);
    carry(patient, cabin, {506, 60});
    EXPECT_TRUE(isOnFloor(patient));

    const double view = LifeTool::rootNode().px();
    const Vec2 screen = cabin.toWorld({300, 242});
    // A drag that starts on the cabin must still scroll the world. Of the 100 units at least 90
    // have to arrive.
    game().drag(screen, screen - Vec2{100, 0});
    EXPECT_LT(LifeTool::rootNode().px(), view - 90);
    EXPECT_EQ(timesHeard("sfx26115002"), 1);

    tapOn(prop<S_ambulance_lamp>());
    rideAwayAndBack();
    EXPECT_FALSE(prop<S_ambulance_lamp>()._isOpen) << "after a ride";
    restart();
    EXPECT_FALSE(prop<S_ambulance_lamp>()._isOpen);
}

TEST_F(MachinesTest, TheQueueCallerNeverRepeatsAHead) {
    open(4);
    const auto heads = [this] {
        std::set<std::string> shown;
        for (Node* head : game().findPictures("queuing/profile")) shown.insert(static_cast<Sprite*>(head)->image());
        return shown;
    };
    for (int call = 0; call < 30; ++call) {
        // The set gathers the heads from before and after a call. Two old and two new ones make
        // four, and a head that came back would leave only three.
        std::set<std::string> seen = heads();
        tapOn(prop<S_queuing>());
        tapOn(prop<S_queuing>());
        game().wait(0.15);
        seen.merge(heads());
        EXPECT_THAT(seen, SizeIs(4));
    }
    // Sixty taps give thirty calls, as the second tap of each pair is ignored. The calls are split
    // evenly between the two sounds.
    EXPECT_EQ(timesHeard("sfx26115021"), 15);
    EXPECT_EQ(timesHeard("sfx26115022"), 15);
}

TEST_F(MachinesTest, TheDentalScreenCountsOnlyWhileTheChairIsEmpty) {
    open(2);
    auto& screen = prop<S_toothScreen>();
    const auto picturesOf = [&](int taps) {
        std::string shown;
        while (taps-- > 0) {
            tapOn(screen);
            shown += screen.image().end()[-5];
        }
        return shown;
    };
    // With an empty chair the pictures run down from 3 to 1 and start again at 4.
    EXPECT_EQ(picturesOf(6), "321432");
    ASSERT_TRUE(mainLayer()._toothChair);
    mainLayer()._toothChair->_isRole = true;
    EXPECT_EQ(picturesOf(3), "141");
    // The screen must also cope with a chair that has been removed altogether.
    mainLayer()._toothChair->remove();
    EXPECT_EQ(picturesOf(2), "34");
}

} // namespace
} // namespace kelvora::hospital
