/*
 * Tests the vision game stage by stage, using only touches, the clock and what the nodes report. A
 * stage is opened directly, without a hospital, and its log is emptied once the entrances are
 * over, so that sounds are counted from the test's own actions alone. Most tests then put a finger
 * down, wait for an exact time or state, and check what changed; the limits are tested just inside
 * and just outside.
 */
#include "duredirodoz/V.hpp"
#include "kelvora/app/vision/node/Animal.hpp"
#include "kelvora/app/vision/node/DemandBox.hpp"
#include "kelvora/app/vision/node/Focus.hpp"
#include "kelvora/app/vision/node/Frame.hpp"
#include "kelvora/app/vision/node/Magnifier.hpp"
#include "kelvora/app/vision/node/Papers.hpp"
#include "kelvora/app/vision/node/Rocker.hpp"
#include "kelvora/app/vision/node/Seal.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "players/MiniGame.hpp"
#include "players/MiniGameCheck.hpp"

namespace kelvora::vision {
namespace {

using players::MiniGameCheck;
using support::Session;

// Runs each parameterised MiniGameCheck test with this game's name, in addition to the tests
// written out below.
INSTANTIATE_TEST_SUITE_P(Vision, MiniGameCheck, testing::Values("vision"));

class VisionTest : public support::GameTest {
protected:
    /// The stage, after all its entrances.
    Session& open(int stageIndex) {
        start({.firstScene = ""}).enter("vision", SecondSceneParams{.stageIndex = stageIndex});
        game().wait(2.4);
        game().takeLog();
        return game();
    }

    long heard(const char* sound) { return std::ranges::count(game().log().sounds, sound); }

    // The index must belong to an animal on the stage, since the search result is dereferenced as
    // it is. The reference is to the live node, so its place and scale can be watched while time
    // passes.
    Animal& animal(int index) {
        const auto animals = game().findAll<Animal>();
        return **std::ranges::find(animals, index, &Animal::_index);
    }

    /// Holds the lens over the point for that many probes.
    void probe(Vec2 point, int probes) {
        players::carry(game(), game().find<Magnifier>(), point, 0);
        // Counts on one probe every tenth of a second: four probes hold the lens for 0.4 seconds,
        // one probe short of a find.
        game().wait(0.1 * probes);
        game().up();
    }
};

TEST_F(VisionTest, TheRefractometerShowsTheEyesOnAFaceOfThePatientsSkinColour) {
    const struct {
        const char* patient;
        Color face;
    } kLooks[] = {{"3", {254, 238, 213}}, {"4", {152, 87, 58}}, {"22", {252, 199, 170}}};
    for (const auto& look : kLooks) {
        SCOPED_TRACE(look.patient);
        start({.firstScene = ""});
        game().enter("vision",
                     SecondSceneParams{.roleInfo = &SecondManage::get().SECOND_ROLES_CONFIG.at(look.patient)});
        game().wait(0.5);
        // The skin colour sits on the node that holds the eyes, so it is read from the parent of
        // the first one.
        const auto eyes = game().findPictures("vision/optometry/computer/face/2.png");
        ASSERT_EQ(eyes.size(), 2U);
        EXPECT_EQ(eyes[0]->parent()->color(), look.face);
    }
}

TEST_F(VisionTest, TheRingStaysInItsBoxAndLocksOnOnlyWhenItRestsOrIsLetGoOnTheTarget) {
    Session& game = open(1);
    const Focus& focus = *game.find<Focus>();
    const Vec2 knob = game.find<Rocker>()->toWorld({59, 160});
    game.down(knob);
    // The pull of 300 to the left and 300 up lasts long enough to press the ring into a corner of
    // its box. Each of the two sounds may start once during the five seconds, even while the ring
    // stands still against the edge.
    game.move(knob + Vec2{-300, 300});
    game.wait(5);
    EXPECT_EQ(focus.point(), Vec2(248, 380));
    EXPECT_EQ(heard("sfx29803020"), 1);
    EXPECT_EQ(heard("sfx29803022"), 1);

    // At full speed, across the edge of the target: too short a visit.
    const Vec2 way = focus.target() + Vec2{0, 27} - focus.point();
    // Aims from the corner at a point 27 above the target's centre, so the ring crosses the target
    // off centre on a short path. It is still unlocked 0.6 seconds after touching it, because it
    // never rested there.
    game.move(knob + way);
    game.waitUntil([&] { return focus.checkFocus(); });
    game.wait(0.6);
    EXPECT_TRUE(focus.canCheck());

    // The opposite pull brings the ring back over the target. This time the finger lifts the
    // moment the ring is on it, which locks at once without any rest.
    game.move(knob - way);
    game.waitUntil([&] { return focus.checkFocus(); });
    game.up();
    EXPECT_FALSE(focus.canCheck());
    EXPECT_EQ(heard("sfx29803023"), 1);
}

TEST_F(VisionTest, AnIdleJoystickShowsItsSweepAndYieldsToAFinger) {
    Session& game = open(1);
    const Rocker& rocker = *game.find<Rocker>();
    game.waitUntil([&] { return rocker.rotate() == 30; }, 4);
    EXPECT_TRUE(game.findPicture("dragguide"));

    game.down(rocker.toWorld({59, 160}));
    // Six seconds are longer than the four in which the sweep had to appear, so a sweep that went
    // on under the finger would show. The finger does not move, and the knob therefore keeps the
    // 30 it had when it was caught.
    game.wait(6);
    EXPECT_FALSE(game.findPicture("dragguide"));
    EXPECT_EQ(rocker.rotate(), 30);
    game.up();
    // No new touch is taken while the knob swings back. A quarter of a second later it is at zero
    // and can be held again.
    EXPECT_FALSE(rocker.canTouch());
    game.wait(0.25);
    EXPECT_EQ(rocker.rotate(), 0);
    EXPECT_TRUE(rocker.canTouch());
}

TEST_F(VisionTest, ThePictureWaitsShownButWhollyOutOfSightUntilItsEntrance) {
    for (const engine::Size shape : support::kShapes) {
        SCOPED_TRACE(shape.w);
        start({.size = shape, .firstScene = ""}).enter("vision", SecondSceneParams{.stageIndex = 2});
        const Frame& frame = *game().find<Frame>();
        EXPECT_TRUE(frame.visible());
        // The whole box lies left of the screen although the frame counts as visible, so hiding it
        // would not pass here.
        EXPECT_LE(Session::boxOf(frame).right(), 0);
        // An animal's picture may reach past the frame's edge with a clear margin, but nothing of it shows.
        for (const Animal* animal : game().findAll<Animal>()) {
            const engine::Rect box = Session::boxOf(*animal);
            // Checks one point per unit, only in the part of the box that reaches past the
            // screen's left edge at 0. For a box that ends at or before 0 the loop does nothing.
            for (double x = 0; x < box.right(); ++x) {
                for (double y = box.y; y < box.top(); ++y) EXPECT_EQ(animal->alphaAt({x, y}), 0) << x << " " << y;
            }
        }
    }
}

TEST_F(VisionTest, FiveProbesFindAnAnimalUnlessAnotherComesBetween) {
    Session& game = open(2);
    const int asked = game.find<DemandBox>()->getNowDemand();
    const Vec2 right = animal(asked).worldpoint();

    // Four probes are one too few. The two on another animal undo them, or the next four would
    // already make a find. The three at {800, 300} meet no animal and undo nothing, so the count
    // goes 4, 0, 4, 4, 5. Animal 9 is the other one unless it is asked for itself; then 5 takes
    // its place.
    probe(right, 4);
    probe(animal(asked == 9 ? 5 : 9).worldpoint(), 2);
    EXPECT_EQ(heard("sfx29803029"), 1);
    probe(right, 4);
    probe({800, 300}, 3);
    EXPECT_EQ(heard("sfx26136024"), 0);
    probe(right, 1);
    EXPECT_EQ(heard("sfx26136024"), 1);

    game.wait(2.4);
    // A find takes no animal away: all nine stay, and only the demand moves on.
    EXPECT_EQ(game.findAll<Animal>().size(), 9U);
    EXPECT_NE(game.find<DemandBox>()->getNowDemand(), asked);
}

TEST_F(VisionTest, OfTwoAnimalsWithinReachTheFartherIsJudged) {
    open(2);
    // The duck and the ladybird are 93 apart. The farther one must not be the asked one, so that it shakes.
    const bool ladybirdIsAsked = game().find<DemandBox>()->getNowDemand() == 8;
    const Animal& nearer = animal(ladybirdIsAsked ? 8 : 6);
    const Animal& farther = animal(ladybirdIsAsked ? 6 : 8);
    const Vec2 nearerAt = nearer.worldpoint();
    const Vec2 fartherAt = farther.worldpoint();

    // At 0.48 of the way the lens is about 45 from one animal and 48 from the other. That leaves
    // both within reach, and the shake shows which of them was judged.
    probe(lerp(nearerAt, fartherAt, 0.48), 2);
    EXPECT_EQ(nearer.worldpoint(), nearerAt);
    EXPECT_NE(farther.worldpoint(), fartherAt);
}

TEST_F(VisionTest, HintsAndIdlePulsesLeaveEverythingAtItsSize) {
    Session& game = open(2);
    const Animal& asked = animal(game.find<DemandBox>()->getNowDemand());
    const Magnifier& magnifier = *game.find<Magnifier>();
    players::carry(game, game.find<Magnifier>(), {800, 300}, 0);
    // The hint must start between 4.8 and 5.3 seconds after the lens was brought to a point
    // without an animal. The long hold that follows lets many more hints pass, so that any drift
    // in size would add up.
    EXPECT_FALSE(game.waitUpTo(4.8, [&] { return asked.scale() != 1; }));
    EXPECT_TRUE(game.waitUpTo(0.5, [&] { return asked.scale() != 1; }));
    game.wait(30);
    game.up();

    game.wait(600);
    // Touches the magnifier while a pulse has it below its size. If the broken-off pulse left its
    // current scale behind, the exact comparison with 1 would fail.
    game.waitUntil([&] { return magnifier.scale() < 0.96; }, 4);
    game.down(game.centreOf(magnifier));
    game.wait(0.3);
    game.up();
    game.wait(1);
    EXPECT_EQ(magnifier.scale(), 1);
    EXPECT_EQ(asked.scale(), 1);
}

TEST_F(VisionTest, TheStampStaysOnScreenJumpsHomeAfterAMissAndMarksWithinReach) {
    Session& game = open(3);
    const Ref seal = *game.find<Seal>();
    const Vec2 home = seal->point();
    const Vec2 circle = game.find<Papers>()->toWorld({270, 140});

    players::carry(game, seal, {5000, 5000});
    EXPECT_NEAR(seal->worldBox().right(), V.w, 0.01);
    EXPECT_NEAR(seal->worldBox().top(), V.h, 0.01);
    game.up();
    game.wait(1.5);

    // The stamp reaches 100 units: at 101 it misses, at 99 further down it marks. The tap follows
    // at once, while the stamp still shakes from the miss, and must neither pick it up nor change
    // where it returns to. Two misses so far, the corner and this one, make two sounds.
    players::carry(game, seal, circle + Vec2{101, 0});
    game.up();
    game.tap(*seal);
    game.wait(1.5);
    EXPECT_NEAR((seal->point() - home).length(), 0, 1e-6);
    EXPECT_FALSE(game.findPicture("papers/4.png"));
    EXPECT_EQ(heard("sfx29803028"), 2) << "it was picked up while it shook";

    players::carry(game, seal, circle + Vec2{99, 0});
    game.up();
    game.wait(1.2);
    EXPECT_TRUE(game.findPicture("papers/2.png"));
    EXPECT_EQ(heard("sfx26152126"), 1);
}

} // namespace
} // namespace kelvora::vision
