/*
 * Plays the bone-setting game from scan to cast and checks its patients, its steps and its way
 * back to the hospital. admit starts a fresh game for one patient with a chosen arm, and playUntil
 * takes turns for the player until a given popup phase has an instrument ready. From there a test
 * makes its own touches and judges by phase, positions and the sounds in the log. Phases run in
 * one direction, so playUntil must be asked for them in the order of play. The last test starts at
 * the hospital bed instead and follows the patient home.
 */
#include "duredirodoz/ND.hpp"
#include "duredirodoz/V.hpp"
#include "host/roles/Role.hpp"
#include "kelvora/app/fracture/layer/MainLayer.hpp"
#include "kelvora/app/fracture/node/Bandage.hpp"
#include "kelvora/app/fracture/node/Fitting.hpp"
#include "kelvora/app/fracture/node/Popup.hpp"
#include "kelvora/app/fracture/node/Scanner.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_fractureBed.hpp"
#include "kelvora/com/BadgeContor.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "players/FracturePlayer.hpp"
#include "players/MiniGame.hpp"
#include "players/MiniGameCheck.hpp"
#include "support/HospitalTest.hpp"

#include <set>

namespace kelvora::fracture {
namespace {

using players::MiniGameCheck;
using Phase = Popup::Phase;

// Runs the checks shared by the mini-games on this one as well.
INSTANTIATE_TEST_SUITE_P(Fracture, MiniGameCheck, testing::Values("fracture"));

class FractureTest : public support::HospitalTest {
protected:
    // Gives the live entry and not a copy, so params set here are what the game reads. An unknown
    // name throws.
    static LayoutEntry& record(const std::string& name) { return SecondManage::get().SECOND_ROLES_CONFIG.at(name); }

    /// The game, with its curtain open and its first instrument in.
    MainLayer& admit(const std::string& name, int arm, int stageIndex = 1) {
        start({.firstScene = ""});
        // Has to be set before the scene is entered, or the game draws an arm itself. 1 stands for
        // the left arm and 2 for the right.
        record(name).params.set("badBondDir", arm);
        game().enter("fracture", SecondSceneParams{.roleInfo = &record(name), .stageIndex = stageIndex});
        game().wait(1.5);
        return *game().find<MainLayer>();
    }

    // Null while every instrument is locked, as can happen between two steps.
    Instrument* waiting() {
        for (Instrument* instrument : game().findAll<Instrument>()) {
            if (!instrument->isLocked()) return instrument;
        }
        return nullptr;
    }

    Instrument& playUntil(Phase phase) {
        // The condition plays as a side effect: in any other phase each call takes a turn. Once
        // the wanted phase is reached it stops playing and just waits for an unlocked instrument,
        // so the step is left for the test to do.
        game().waitUntil([&] {
            if (game().find<Popup>()->phase() == phase) return waiting() != nullptr;
            players::fracture::takeTurn(game());
            return false;
        });
        return *waiting();
    }

    long heard(const char* sound) { return std::ranges::count(game().log().sounds, sound); }

    bool fingerShows() {
        const Node* finger = game().findPicture("guide/finger");
        // A finger picture may exist while fully faded out, so its presence alone does not count.
        return finger && finger->opacity() > 0;
    }
};

TEST_F(FractureTest, IsWonForBothArmsOfAChildAndAnAdultFromEitherStage) {
    for (const auto& [name, skin, y] : {std::tuple{"4", "black", 10}, {"13", "yellow", -100}}) {
        for (const auto& [arm, stage] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}}) {
            SCOPED_TRACE(testing::Message() << name << ", arm " << arm << ", stage " << stage);
            MainLayer& main = admit(name, arm, stage);
            const RoleFigure& figure = main.role().figure();
            EXPECT_EQ(main.role().point(), Vec2(500, y));
            EXPECT_EQ(figure.face(), Face::Sad);
            // A game begun at stage 1 has the scanner ready on screen; one begun at stage 2 keeps
            // it beyond the left edge.
            EXPECT_EQ(game().find<Scanner>()->point(), stage == 1 ? Vec2(182, 180) : Vec2(-200, 100));

            playUntil(Phase::Bones);
            // Both starting stages have come together at stage 2 by the time the bones show.
            EXPECT_EQ(main._stageIndex, 2);
            EXPECT_TRUE(game().findPicture(std::string("fracture/arm/") + skin));
            players::playUntilOver(game(), [&] { players::fracture::takeTurn(game()); });
            EXPECT_EQ(figure.face(), Face::Proud);
            EXPECT_TRUE(game().findPicture("patient/cast")->isWithin(figure.arm(arm == 1 ? Side::Left : Side::Right)));
            EXPECT_FALSE(game().findPicture("common/guide/"));
        }
    }
}

TEST_F(FractureTest, APatientKeepsTheSameArmWithinARunAndDrawsAnewInTheNext) {
    std::set<Side> drawn;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        start({.seed = seed, .firstScene = ""});
        std::set<Side> inThisRun;
        for (int visit = 0; visit < 4; ++visit) {
            // No arm is set here, so the game has to draw one and keep to it on the later visits.
            game().enter("fracture", SecondSceneParams{.roleInfo = &record("3")});
            inThisRun.insert(game().find<MainLayer>()->badSide());
        }
        EXPECT_EQ(inThisRun.size(), 1);
        drawn.merge(inThisRun);
    }
    // Six seeds must between them bring up both arms.
    EXPECT_EQ(drawn.size(), 2);
    game().restart();
    // The drawn arm is not carried over a restart.
    EXPECT_FALSE(record("3").params.has("badBondDir"));
}

TEST_F(FractureTest, EveryPatientIsSeenWholeWithTheBonesWithinTheFigure) {
    std::vector<std::string> names;
    start({.firstScene = ""});
    // The names are copied first because admit starts the game anew for each patient, which should
    // not happen while the live table is being walked.
    for (const auto& [name, entry] : SecondManage::get().SECOND_ROLES_CONFIG) names.push_back(name);
    for (int visit = 0; const std::string& name : names) {
        // The arms alternate from patient to patient: 1, 2, 1, 2.
        const Role& patient = admit(name, 1 + visit++ % 2).role();
        EXPECT_GT(patient.worldpoint().y, 0) << name;
        EXPECT_LT(ND::getBoundingBox({.node = patient, .isCascade = true}).top(), V.h + 15) << name << ", who nods";
        game().down({182, 180});
        game().move({500, 380}); // While the head still shakes.
        // True if at least one of the pictures is more opaque at the point than the given alpha.
        const auto covers = [](const std::vector<Node*>& pictures, Vec2 point, double alpha) {
            return std::ranges::any_of(
                pictures, [&](Node* picture) { return static_cast<Sprite*>(picture)->alphaAt(point) > alpha; });
        };
        const auto bones = game().findPictures("fracture/bones/");
        const auto body = game().findPictures("cast/");
        int inside = 0;
        int outside = 0;
        for (int x = 200; x < 800; x += 5) {
            for (int y = -100; y < 600; y += 5) {
                // Samples every fifth unit both ways. A point counts if a bone is nearly solid
                // there, and half opacity is enough for the body, so the soft rim of a bone cannot
                // count as sticking out.
                if (covers(bones, {x, y}, 0.9)) ++(covers(body, {x, y}, 0.5) ? inside : outside);
            }
        }
        // Without a least number of hits the next check would also pass if no bones were drawn.
        EXPECT_GT(inside, 1000) << name;
        EXPECT_EQ(outside, 0) << name;
    }
}

TEST_F(FractureTest, TheScannerFindsNothingOverTheSoundArmOrInPassing) {
    admit("3", 1);
    const Scanner& scanner = *game().find<Scanner>();
    const Vec2 broken = scanner.goalPoint();
    game().down(scanner.point());
    // Mirrors the break about x 500, where the patient stands, to reach the same place on the
    // other arm: 420 would become 580.
    game().glide({1000 - broken.x, broken.y}, 1);
    game().wait(4);
    EXPECT_EQ(heard("sfx29805006"), 0);
    game().move(broken);
    game().wait(7);
    // One sound after seven seconds over the break also shows that the find is not repeated.
    EXPECT_EQ(heard("sfx29805006"), 1);
    EXPECT_EQ(game().find<Popup>()->phase(), Phase::Bones);
}

TEST_F(FractureTest, EveryStepHintsWhenIdleAndSpringsBackFromAMiss) {
    admit("3", 2);
    // Listed in the order of play, since a single game passes through them all.
    for (const Phase phase : {Phase::Shut, Phase::Bones, Phase::Splints, Phase::Winding, Phase::Cutting}) {
        SCOPED_TRACE(static_cast<int>(phase));
        const Instrument& instrument = playUntil(phase);
        const Vec2 home = instrument.worldpoint();
        EXPECT_TRUE(game().waitUpTo(3, [&] { return fingerShows(); }));
        // Empties the log, so that the sounds counted below belong to this miss alone.
        game().takeLog();
        game().down(home);
        // Far from any goal, so letting go here has to send the instrument back to where it was.
        game().move({900, 40});
        EXPECT_FALSE(fingerShows());
        game().up();
        game().wait(0.5);
        EXPECT_EQ(heard("sfx29805003"), 1);
        EXPECT_LT((instrument.worldpoint() - home).length(), 0.01);
        EXPECT_FALSE(instrument.isLocked());
    }
}

TEST_F(FractureTest, ThreeFingersSetTheBoneOnceAndAPieceFitsOnlyItsOwnGap) {
    admit("3", 1, 2);
    game().wait(2);
    const auto pieces = game().findAll<Fitting>();
    game().down(pieces[0]->worldpoint());
    // Piece 0 is taken to the gap of piece 1 and must not snap in.
    game().move(pieces[1]->goalPoint());
    game().up();
    game().wait(1);
    EXPECT_EQ(heard("sfx29805007"), 0);

    // All three are picked up before one is moved, so the drags truly overlap; the bone must still
    // be set a single time.
    for (int finger = 0; finger < 3; ++finger) game().down(pieces[finger]->worldpoint(), finger);
    for (int finger = 0; finger < 3; ++finger) game().move(pieces[finger]->goalPoint(), finger);
    game().wait(5);
    EXPECT_EQ(heard("sfx29805008"), 1);
    EXPECT_EQ(game().find<Popup>()->phase(), Phase::Splints);
}

TEST_F(FractureTest, OneLongZigzagWindsTheWholeBandageAndNoMore) {
    admit("3", 2, 2);
    const auto& roll = dynamic_cast<Bandage&>(playUntil(Phase::Winding));
    game().down(roll.worldpoint());
    // The way to this point stays on one side of the arm, so nothing is wound yet.
    game().glide({700, 100}, 0.5);
    EXPECT_EQ(roll.turns(), 0) << "it has not crossed the arm";
    // Goes up to y 380 and down to 150 by turns without lifting the finger. The number of turns
    // must stop at kTurns however many strokes follow.
    for (int stroke = 0; stroke < 9; ++stroke) game().glide({480, stroke % 2 == 0 ? 380 : 150}, 0.3);
    game().up();
    game().wait(1);
    EXPECT_EQ(game().findPictures("bandage/turn").size(), Bandage::kTurns);
    EXPECT_EQ(game().find<Popup>()->phase(), Phase::Cutting);
}

TEST_F(FractureTest, FromThePlasterBedToTheBadgeAndALaughingPatient) {
    open(2);
    game().wait(1);
    SecondManage::get().setDemand("12", "fracture");
    auto& bed = prop<hospital::S_entrance_fractureBed>();
    tapOn(bed, Vec2{bed.cw() * 0.6, bed.ch() * 0.25});
    EXPECT_EQ(game().await<MainLayer>().role()._name, "12");
    players::solve(game());
    game().wait(1);

    // The hospital is entered anew after the game, so the patient is looked up again from the
    // record.
    const Role& patient = again<Role>(*SecondManage::get().getRoleByName("12"));
    EXPECT_EQ(patient.figure().face(), Face::Laugh);
    EXPECT_TRUE(V.box().contains(game().centreOf(patient)));
    // The badge is not counted at once, so the amount is read after a further wait.
    game().wait(2);
    EXPECT_EQ(BadgeContor::get().BADGE_AMOUNT(), 1);
    EXPECT_FALSE(SecondManage::get().isExistDemands());
}

} // namespace
} // namespace kelvora::fracture
