/*
 * Lays patients of several sizes in the hospital's beds and checks where they come to rest, how
 * they are turned and whether they sleep. A typical test opens a numbered place, clears it with
 * vacateProps, puts a role down through layIn and then works the bed by button or tap. A restart
 * builds the props and roles anew, so tests keep a RecordId or a position from before it and look
 * everything up again afterwards. The mask tests use the same helpers and drag an oxygen mask to
 * the head of a patient who already lies in a bed.
 */
#include "kelvora/app/hospital/node/medical/BedButton.hpp"
#include "kelvora/app/hospital/node/medical/S_belt.hpp"
#include "kelvora/app/hospital/node/medical/S_check_bed.hpp"
#include "kelvora/app/hospital/node/medical/S_checkbedbutton.hpp"
#include "kelvora/app/hospital/node/medical/S_ct_bed.hpp"
#include "kelvora/app/hospital/node/medical/S_escortBed.hpp"
#include "kelvora/app/hospital/node/medical/S_hospitalBedstead.hpp"
#include "kelvora/app/hospital/node/medical/S_hospitalChildBed.hpp"
#include "kelvora/app/hospital/node/medical/S_large_screen.hpp"
#include "kelvora/app/hospital/node/medical/S_ophthalmologyBed.hpp"
#include "kelvora/app/hospital/node/medical/S_oxygen_mask.hpp"
#include "support/HospitalTest.hpp"
#include "support/Vacate.hpp"

namespace kelvora::hospital {
namespace {

/// A baby, a child, a mascot and a grown-up.
constexpr const char* kEverySize[] = {"31", "9", "22", "13"};

struct BedsTest : support::HospitalTest {
    // The centre is taken in the head's own space and converted last, so the point stays on the
    // face when a bed turns the role or makes it smaller.
    static Vec2 headOf(const Role& role) { return role.head().toWorld(role.head().centre()); }
    static bool sleeps(const Role& role) { return role.figure().face() == Face::Asleep; }

    // The search begins at the last slash, so a folder name can't match. With the slash in the
    // argument the file name must also start with the text: "/4" finds ".../4.png" but not
    // ".../14.png". A missing part throws, which ends the test with the name of the picture.
    static Sprite& partOf(const Node& prop, const std::string& picture) {
        for (Sprite* part : prop.childrenOf<Sprite>()) {
            if (part->image().find(picture, part->image().rfind('/')) != std::string::npos) return *part;
        }
        throw std::runtime_error("no part shows " + picture);
    }
    // A higher z alone isn't enough, because the cover could be transparent there. So its picture
    // is also sampled at one point of the role, in the middle of its width and at a fifth of its
    // height.
    static bool covers(const Sprite& cover, const Role& role) {
        return cover.z() > role.z() && cover.alphaAt(role.toWorld({role.cw() / 2, role.ch() * 0.2})) > 0.5;
    }

    // A failed check of the holder is reported but doesn't stop the test. The returned reference
    // is good only until the role is removed or the game restarts.
    Role& layIn(const LifeNode& bed, const std::string& name = "9") {
        bringIntoView(bed);
        Role& role = spawnRole(name);
        carry(role, bed, {150, 100});
        EXPECT_EQ(role.holder(), &bed) << name;
        return role;
    }
    // The x picks the half of the button: 25 raises the bed and 70 lowers it. The bed must have a
    // BedButton among its direct children, since the first one is taken without a check.
    void press(const Node& bed, double x) {
        tapOn(*bed.childrenOf<BedButton>().front(), Vec2{x, 25});
        game().wait(0.2);
    }
    std::size_t lamps(const std::string& picture) { return game().findPictures("desk/view/" + picture).size(); }
};

TEST_F(BedsTest, EverySizeLiesOnThePillowAndUnderTheQuiltOfAWardBed) {
    open(4);
    support::vacateProps(game());
    for (S_wardBed* bed : game().findAll<S_wardBed>()) {
        for (const char* name : kEverySize) {
            Role& role = layIn(*bed, name);
            // Raising comes first because a press on the half that is already lit changes nothing.
            // Ending lowered leaves the bed ready for the next size.
            for (const bool raise : {true, false}) {
                SCOPED_TRACE(bed->_categoryName + " with " + name + (raise ? ", raised" : ", lowered"));
                press(*bed, raise ? 25 : 70);
                EXPECT_EQ(sleeps(role), !raise);
                EXPECT_EQ(role.rotate(), raise ? 0 : 20);
                EXPECT_GT(partOf(*bed, "/5").alphaAt(headOf(role)), 0.5);
                EXPECT_TRUE(covers(partOf(*bed, "/4"), role));
            }
            // An occupied bed takes nobody else, so each size has to go before the next one is
            // laid in.
            role.remove();
        }
    }
}

TEST_F(BedsTest, EverySizeLiesAlongAFlatBedFromItsFeet) {
    // The expected point is the same for all four sizes, so a bed that placed roles by their
    // centre or head would fail here. Half a second lets the role settle before it is measured.
    const auto tryOut = [this](const LifeNode& bed, Vec2 feet, double angle) {
        for (const char* name : kEverySize) {
            Role& role = layIn(bed, name);
            game().wait(0.5);
            EXPECT_LT((role.point() - feet).length(), 1) << bed._categoryName << name;
            EXPECT_EQ(role.rotate(), angle) << bed._categoryName << name;
            pickUp(role);
            carryToFloor(role);
            role.remove();
        }
    };
    open(2);
    support::vacateProps(game());
    tryOut(prop<S_ophthalmologyBed>(), {50, 130}, 90);
    // This bed is measured from its far end, and the opposite sign of the angle means that the
    // patient lies the other way round.
    tryOut(prop<S_ct_bed>(), {prop<S_ct_bed>().cw() - 90, 80}, -90);
    rideTo(4);
    // The feet belong at x 300, beyond the folded-in end at 250, so the bed has to be pulled out
    // before anyone can lie on it.
    tapOn(prop<S_escortBed>());
    tryOut(prop<S_escortBed>(), {300, 100}, -90);
}

TEST_F(BedsTest, ARaisedBedKeepsItsPatientAndTheMonitorShowsBedAndBell) {
    open(4);
    support::vacateProps(game());
    auto& bed = prop<S_hospitalChildBed>();
    const RecordId id = layIn(bed)._myInfo.id;
    Role& second = spawnRole("2");
    carry(second, bed, {150, 100});
    EXPECT_NE(second.holder(), &bed) << "an occupied bed takes nobody else";
    EXPECT_EQ(bed._role->_myInfo.id, id);
    // Dropped on the bed's lower part, the second role must not end up standing there. The point
    // one unit below its feet is tested against the painted part of the bed.
    carry(second, bed, {100, 35});
    EXPECT_FALSE(bed.isPaintedAt(second.worldpoint() - Vec2{0, 1})) << "nobody stands on a bed";
    second.remove();

    press(bed, 25);
    press(bed, 25);
    EXPECT_EQ(timesHeard("sfx29801020"), 1) << "the lit half moves nothing";
    // Noted before the restart, to show afterwards that the patient is rebuilt in exactly the same
    // place.
    const Vec2 place = again(id).point();
    tapOn(*prop<S_belt>()._btn_call);

    restart();
    game().wait(1.1);
    auto& patient = again<Role>(id);
    // The rebuilt bed must point at the rebuilt role, or it would count as empty and take a second
    // patient.
    EXPECT_EQ(prop<S_hospitalChildBed>()._role.get(), &patient);
    EXPECT_LT((patient.point() - place).length(), 0.01);
    EXPECT_FALSE(sleeps(patient));
    EXPECT_EQ(patient.rotate(), 0);
    // This one asserts, because the next line uses the picture without checking that it was found.
    // The x is compared too, as a single lamp could also stand at the place of another bed.
    ASSERT_EQ(lamps("01has"), 1);
    EXPECT_EQ(game().findPicture("01has")->px(), 90);
    EXPECT_EQ(lamps("call"), 1);

    press(prop<S_hospitalChildBed>(), 70);
    EXPECT_TRUE(sleeps(patient));
    EXPECT_EQ(patient.rotate(), 20);
    restart();
    EXPECT_TRUE(sleeps(again<Role>(id))) << "asleep again in the lowered bed";

    carryToFloor(again<Role>(id));
    // The belt and another bed vanish while the screen is still there, so it has to cope with
    // props that are gone as well as with an empty bed.
    prop<S_belt>().remove();
    prop<S_hospitalBedstead>().remove();
    game().wait(1.1);
    EXPECT_EQ(lamps("01has") + lamps("call"), 0);
}

TEST_F(BedsTest, APatientBuiltAgainInItsBedLetsGoOfWhatItHeld) {
    open(4);
    support::vacateProps(game());
    auto& bed = prop<S_hospitalBedstead>();
    Role& patient = layIn(bed);
    press(bed, 25);
    auto& toy = spawn("D_toy");
    carry(toy, patient, {patient.cw() / 2, patient.ch() / 2});
    ASSERT_EQ(toy.holder(), &patient);
    const RecordId id = toy._myInfo.id;
    // The second round starts from what was saved after the first, so the toy must be free in the
    // saved state too and not only on the screen.
    for (int visit = 0; visit < 2; ++visit) {
        restart();
        EXPECT_TRUE(isOnFloor(again(id))) << visit;
    }
}

TEST_F(BedsTest, BedsideTablesLeaveAPatientAtThePillowToTheBed) {
    open(4);
    support::vacateProps(game());
    for (S_wardBed* bed : game().findAll<S_wardBed>()) {
        Role& role = spawnRole();
        // Twenty units from the bed's edge is the pillow end, where a table standing beside it
        // could claim the patient instead.
        carry(role, *bed, {bed->cw() - 20, 150});
        EXPECT_EQ(role.holder(), bed);
    }
}

TEST_F(BedsTest, SmallThingsGoOnTheMattress) {
    open(4);
    support::vacateProps(game());
    auto& bed = prop<S_hospitalBedstead>();
    auto& toy = spawn("D_toy");
    carry(toy, bed, {300, 150});
    // The toy is dropped at x 300 but pushed back until its right edge is at 275: one that is 50
    // wide would come to rest at 250. Its height becomes 140 although it was let go at 150.
    EXPECT_NEAR(bottomIn(toy, bed).x, 275 - carriedSize(toy).w / 2, 0.01);
    EXPECT_NEAR(bottomIn(toy, bed).y, 140, 0.01);
    carry(toy, bed, {150, 60});
    EXPECT_TRUE(isOnFloor(toy));
}

TEST_F(BedsTest, TheCouchMovesInStepsEvenWithATableThatIsTooShort) {
    open(3);
    support::vacateProps(game());
    // The couch is loaded by hand to get a limitStatus of 3, the step that the three taps below
    // reach.
    const Params tooShort{{"tag", 2}, {"limitStatus", 3}, {"position", Vec2{2400, 120}}, {"z", 0}};
    auto& couch = LifeTool::loadUI<S_check_bed>(tooShort, LifeTool::rootNode());
    auto& keys = LifeTool::loadUI<S_checkbedbutton>(
        {{"tag", 2}, {"imgPre", "hospital/3/static/checkbed/2/"}, {"position", Vec2{260, 0}}, {"z", 9}}, couch);
    const Role& baby = layIn(couch, "31");
    EXPECT_EQ(baby.point(), (Vec2{145, 130}));
    EXPECT_TRUE(sleeps(baby));

    for (int press = 0; press < 3; ++press) tapOn(keys, Vec2{27, 22});
    EXPECT_EQ(couch._status, 3);
    EXPECT_EQ(baby.rotate(), -20);
    EXPECT_FALSE(sleeps(baby));
    EXPECT_EQ(timesHeard("sfx29801021"), 3);

    // The key at x 60 undoes the one at x 27: three taps there turned the baby to -20 and woke it,
    // and three here bring it back to -40 and to sleep.
    for (int press = 0; press < 3; ++press) tapOn(keys, Vec2{60, 22});
    EXPECT_EQ(baby.rotate(), -40);
    EXPECT_TRUE(sleeps(baby));
}

TEST_F(BedsTest, TheEscortBedComesBackUnfoldedOnlyForASleeper) {
    open(4);
    support::vacateProps(game());
    const RecordId id = layIn(prop<S_escortBed>(), "14")._myInfo.id;
    restart();
    // The tap at x 280 is past the end of a folded-in bed, so it must not unfold it. The role put
    // on the bed in that state only sits.
    tapOn(prop<S_escortBed>(), Vec2{280, 30});
    EXPECT_EQ(prop<S_escortBed>()._status, S_escortBed::FoldedIn);
    EXPECT_EQ(again(id)._status, Role::Sitting);

    pickUp(again(id));
    // The role is set down beside the bed first, so that the next tap unfolds an empty one.
    carry(again(id), prop<S_escortBed>(), {-120, -150});
    tapOn(prop<S_escortBed>());
    carry(again(id), prop<S_escortBed>(), {150, 100});
    restart();
    EXPECT_EQ(prop<S_escortBed>()._status, S_escortBed::FoldedOut);
    EXPECT_TRUE(sleeps(again<Role>(id)));
    EXPECT_EQ(again(id).rotate(), -90);
    EXPECT_LT((again(id).point() - Vec2{300, 100}).length(), 0.01);
}

TEST_F(BedsTest, ThingsOnThePulledOutEndOfTheEscortBedStayOnItWhenItFoldsIn) {
    open(4);
    support::vacateProps(game());
    auto& toy = spawn("D_toy");
    carry(toy, prop<S_escortBed>(), {280, 60});
    // The right edge of the bed while it is folded in. A toy is inside when its middle plus half
    // its width stays below this.
    const double foldedEnd = 250;
    EXPECT_LT(bottomIn(toy, prop<S_escortBed>()).x + toy.cw() / 2, foldedEnd) << "dropped on a folded-in bed";

    tapOn(prop<S_escortBed>(), Vec2{100, 60});
    carry(toy, prop<S_escortBed>(), {280, 60});
    EXPECT_GT(bottomIn(toy, prop<S_escortBed>()).x + toy.cw() / 2, foldedEnd);
    const RecordId id = toy._myInfo.id;
    restart();
    // Nobody sleeps on the bed, so it comes back folded in and has to take the toy along from the
    // pulled-out end.
    EXPECT_EQ(prop<S_escortBed>()._status, S_escortBed::FoldedIn);
    EXPECT_LT(bottomIn(again(id), prop<S_escortBed>()).x + again(id).cw() / 2, foldedEnd) << "after a restart";

    tapOn(prop<S_escortBed>(), Vec2{100, 60});
    carry(again(id), prop<S_escortBed>(), {280, 60});
    tapOn(prop<S_escortBed>(), Vec2{100, 60});
    EXPECT_LT(bottomIn(again(id), prop<S_escortBed>()).x + again(id).cw() / 2, foldedEnd) << "folded by a tap";
    // A toy moved only on the screen would come back at its old place, so this restart shows that
    // the pushed position was saved.
    restart();
    EXPECT_LT(bottomIn(again(id), prop<S_escortBed>()).x + again(id).cw() / 2, foldedEnd)
        << "saved where it was pushed";
}

struct OxygenMaskTest : BedsTest {
    void fit(S_oxygen_mask& mask, const Role& role) {
        // The view has to move first, since both ends of the drag are world points and are read
        // after it.
        bringIntoView(mask);
        game().drag(mask.worldpoint(), headOf(role));
        game().wait(0.2);
    }
};

TEST_F(OxygenMaskTest, ReachesEveryPatientInItsBed) {
    open(4);
    support::vacateProps(game());
    int tag = 0;
    for (const char* bed : {"bed1", "bed2", "bedVip"}) {
        // The tag counts along with the list, so mask 1 is tried at bed1, mask 2 at bed2 and mask
        // 3 at bedVip. The order of the names matters.
        auto& mask = prop<S_oxygen_mask>(++tag);
        for (const char* name : kEverySize) {
            Role& role = layIn(*mainLayer()._beds[bed], name);
            fit(mask, role);
            EXPECT_EQ(mask._role.get(), &role) << bed << " " << name;
            EXPECT_TRUE(mask.worldBox().contains(role.toWorld(role.mouthPoint())));

            // Let go away from the patient, the mask must return to its hook and the role must
            // forget it before the role is removed.
            game().drag(mask.worldpoint(), {V.w_2, V.h - 30});
            EXPECT_EQ(mask.point(), mask._position);
            EXPECT_THAT(role._takeNodeTab, testing::IsEmpty());
            role.remove();
        }
    }
}

TEST_F(OxygenMaskTest, StaysOnAPatientInABedWhenTheTubeReachedTheFace) {
    open(4);
    support::vacateProps(game());
    const WorldNode& world = LifeTool::rootNode();
    int farButReached = 0;
    for (S_oxygen_mask* mask : game().findAll<S_oxygen_mask>()) {
        // The tube's fixed end, in the socket beside the hook
        const Vec2 socket = mask->_position + Vec2{55, 51};
        for (S_wardBed* bed : game().findAll<S_wardBed>()) {
            Role& role = layIn(*bed);
            // Measured in the world's units and divided by the mask's size. A reach of 400 is
            // tried and also counted, as it lies above 480 * 0.75 = 360 and below 440. On a
            // patient shrunk to 0.75 it would measure about 533, more than 480.
            const double reach = (world.toLocal(role.toWorld(role.mouthPoint())) - socket).length() / mask->_size;
            if (reach > 440) {
                role.remove();
                continue;
            }
            // Farther than the tube would reach if it were measured on the patient, whom the bed makes smaller
            if (reach > 480 * 0.75) ++farButReached;
            fit(*mask, role);
            game().wait(0.5);
            EXPECT_EQ(mask->_role.get(), &role) << bed->_categoryName << " at a tube of " << reach;
            game().drag(mask->worldpoint(), {V.w_2, V.h - 30});
            role.remove();
        }
    }
    // Without a pair in that range the loop would pass and prove nothing about the scale.
    EXPECT_GT(farButReached, 0);
}

TEST_F(OxygenMaskTest, GoesHomeWhenItsWearerLeavesAndIsSavedAtHome) {
    open(4);
    support::vacateProps(game());
    auto& mask = prop<S_oxygen_mask>(1);
    const Vec2 home = mask.point();
    Role& role = layIn(*mainLayer()._beds["bed1"]);
    fit(mask, role);
    carry(role, LifeTool::rootNode(), {1750, 40});
    EXPECT_EQ(mask.point(), home);
    EXPECT_THAT(role._takeNodeTab, testing::IsEmpty());

    carry(role, *mainLayer()._beds["bed1"], {150, 100});
    fit(mask, role);
    ASSERT_TRUE(mask._role);
    // The mask is still worn at this moment, so its saved place must be the hook and not the face.
    restart();
    EXPECT_TRUE(isOnFloor(prop<S_oxygen_mask>(1)));
    EXPECT_EQ(prop<S_oxygen_mask>(1).point(), home);
}

} // namespace
} // namespace kelvora::hospital
