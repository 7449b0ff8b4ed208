/*
 * Checks the dentist mini-game one treatment step at a time. A test enters at a step, waits for
 * its tool, and either drags it with a simulated finger or calls the layer directly where exact
 * amounts count. Results are read from the layer's current treatment, the crumbs in the cavity,
 * the pictures on screen and the number of times a sound was played. A drag has to begin with
 * grab, as aim moves on from the finger position stored there.
 */
#include "kelvora/app/dentist/layer/MainLayer.hpp"
#include "kelvora/app/dentist/node/DrillMachine.hpp"
#include "kelvora/app/dentist/node/GlassWindow.hpp"
#include "kelvora/app/dentist/node/Mouth.hpp"
#include "kelvora/app/dentist/node/Polisher.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "kelvora/com/play/HeldSound.hpp"
#include "players/MiniGameCheck.hpp"
#include "players/Player.hpp"

namespace kelvora::dentist {
namespace {

struct DentistTest : support::GameTest {
    // The first scene is cleared whatever the caller passes, so the dentist scene is the first one
    // entered. The step travels as the stage index.
    void enterAt(Treatment first, support::Session::Options options = {}) {
        options.firstScene.clear();
        start(std::move(options)).enter("dentist", SecondSceneParams{.stageIndex = static_cast<int>(first)});
    }

    /// Enters and waits until the step's tool has come to rest.
    BaseProp& toolOf(Treatment first) {
        enterAt(first);
        BaseProp& tool = game().await<BaseProp>();
        game().wait(2.1);
        return tool;
    }

    // Looked up anew on each call, so it stays right after a test enters again; it needs the
    // dentist scene to be open.
    MainLayer& layer() { return *game().find<MainLayer>(); }
    ToothCavity& cavity() { return *layer().getToothCavity(); }

    // Must come before aim, since it records where the finger is. The extra move by one unit gives
    // the tool a movement as well as a touch.
    void grab(BaseProp& tool) {
        _finger = tool.point();
        game().down(_finger);
        game().move(_finger += {1, 0});
    }
    /// Brings the held tool's working point to the world point in one move.
    void aim(BaseProp& tool, Vec2 point) { game().move(_finger += point - tool.workPoint()); }

    // Counts since the game was last started, so the numbers begin at zero again with each entry.
    long played(const std::string& sound) { return std::ranges::count(game().log().sounds, sound); }

    // The finger's last place, to which aim adds the way its tool's working point still has to go:
    // from a working point at (560, 260) to a target at (480, 250) that is (-80, -10). A test that
    // moves the finger itself has to update this too.
    Vec2 _finger;
};

using players::MiniGameCheck;
INSTANTIATE_TEST_SUITE_P(Dentist, MiniGameCheck, testing::Values("dentist"));

TEST_F(DentistTest, IsWonFromEveryLaterStep) {
    // The remainder spreads the six steps over the three shapes: 2 and 5 use shape 2, 3 and 6 use
    // shape 0, 4 and 7 use shape 1.
    for (unsigned first = 2; first <= 7; ++first) {
        enterAt(static_cast<Treatment>(first), {.seed = first, .size = support::kShapes[first % 3]});
        players::solve(game());
        EXPECT_EQ(played("sfx29803086"), 1) << "from step " << first;
    }
}

TEST_F(DentistTest, BackKeyLeavesWhileAToolIsAtWork) {
    for (int first = 2; first <= 7; ++first) {
        BaseProp& tool = toolOf(static_cast<Treatment>(first));
        grab(tool);
        aim(tool, {480, 250});
        // The finger is still down when the scene is left, and its release arrives only in the
        // hospital, when the tool's scene is no longer the current one.
        game().back();
        game().waitUntil([&] { return game().sceneName() == "hospital"; });
        game().up();
        EXPECT_EQ(played("sfx26152126"), 0) << "no fireworks";
    }
}

TEST_F(DentistTest, EveryPatientShowsTheFaceOfTheirSkinColour) {
    const std::map<std::string, std::string> faceBySkin{{"white", "role/1"}, {"black", "role/2"}, {"yellow", "role/3"}};
    start({.firstScene = ""});
    // Names are collected first because the loop starts the game again for each patient and looks
    // the record up in the configuration of that run.
    std::vector<std::string> patients;
    for (const auto& entry : SecondManage::get().SECOND_ROLES_CONFIG) patients.push_back(entry.first);
    for (const std::string& patient : patients) {
        start({.firstScene = ""});
        host::LayoutEntry& record = SecondManage::get().SECOND_ROLES_CONFIG.at(patient);
        // A record without a skin colour counts as white.
        const std::string skin = record.params.text("skinColor", "white");
        game().enter("dentist", SecondSceneParams{.roleInfo = &record});
        EXPECT_EQ(game().findPictures(faceBySkin.at(skin)).size(), 2) << "the face and the body of " << patient;
    }
}

TEST_F(DentistTest, XRayViewLiesOverTheMouthWhereverTheHeadIsDragged) {
    for (const Size size : support::kShapes) {
        enterAt(Treatment::XRay, {.size = size});
        game().wait(4);
        const Node& head = *game().findPicture("xray/xray.png");
        game().down(game().centreOf(head));
        // The last target lies far outside the screen, where the view still has to line up.
        for (const Vec2 corner : {Vec2{V.w, 0}, Vec2{V.w, V.h}, Vec2{-500, V.h + 500}}) {
            game().move(corner);
            game().wait(2);
            const auto mouths = game().findAll<Mouth>();
            // One mouth is the patient's, the other is the one in the X-ray view; they must
            // coincide to within one unit.
            ASSERT_EQ(mouths.size(), 2);
            EXPECT_LT((mouths[0]->worldpoint() - mouths[1]->worldpoint()).length(), 1);
        }
        EXPECT_EQ(played("sfx29803063"), 0);

        // With the three waits of 2 s above, this makes 10.2 s since the head was touched, just
        // past the ten after which the rings appear.
        game().wait(4.2);
        EXPECT_TRUE(game().findPicture("guide/circle/"));
        game().move({0, 190 + Y_OFFSET});
        game().wait(1);
        EXPECT_EQ(played("sfx29803063"), 1);
        EXPECT_FALSE(game().findPicture("guide/circle/"));

        game().wait(1);
        EXPECT_GE(head.worldBox().x, 0) << "the whole head shows the picture";
    }
}

TEST_F(DentistTest, TheBadTeethAreRingedTenSecondsAfterTheHeadIsTouched) {
    enterAt(Treatment::XRay);
    // Thirteen seconds without a touch bring no rings, so the ten seconds run from the touch and
    // not from the entry.
    game().wait(13);
    EXPECT_FALSE(game().findPicture("guide/circle/")) << "nothing has touched the head";

    game().tap(game().centreOf(*game().findPicture("xray/xray.png")));
    game().wait(9.9);
    EXPECT_FALSE(game().findPicture("guide/circle/"));
    game().wait(0.2);
    EXPECT_EQ(game().findPictures("guide/circle/").size(), 1);
}

TEST_F(DentistTest, DrillHeldStillBreaksAPieceAtTheSixthTick) {
    BaseProp& drill = toolOf(Treatment::Drill);
    game().tap(drill);
    game().wait(0.5);
    EXPECT_EQ(played("sfx29803071"), 1);
    EXPECT_EQ(played("sfx29803070"), 0) << "let go before it has spun up";

    grab(drill);
    aim(drill, game().findPicture("cavity/b1/b7")->worldpoint());
    // Nothing is broken after 0.5 s, and the piece is gone after 0.6 s with three crumbs in its
    // place, as six ticks of 0.1 s would have it.
    game().wait(0.5);
    EXPECT_TRUE(cavity().fragments().empty());
    game().wait(0.1);
    EXPECT_EQ(cavity().fragments().size(), 3);
    EXPECT_FALSE(game().findPicture("cavity/b1/b7"));
}

TEST_F(DentistTest, SixteenGermsComeEvenWhenEverySpawnPointIsTaken) {
    toolOf(Treatment::Disinfect);
    // Sprays every germ's place 16 times without letting game time pass, so dying germs cannot
    // make room meanwhile. The germs are searched again in each round because the set may have
    // changed.
    const auto sprayAll = [&] {
        for (int round = 0; round < 16; ++round) {
            for (const Bacterium* germ : game().findAll<Bacterium>()) layer().killBacteria(germ->worldpoint());
        }
    };
    sprayAll();
    EXPECT_LE(played("sfx29803076"), 10) << "the dying ones still hold their places";

    // Each pause of 0.6 s lets dying germs give up their places and new ones come, until all
    // sixteen have been killed.
    for (int wave = 0; wave < 4; ++wave) {
        game().wait(0.6);
        sprayAll();
    }
    game().wait(1.1);
    EXPECT_EQ(played("sfx29803076"), 16);
    EXPECT_EQ(layer().treatment(), Treatment::Rinse);
    EXPECT_FALSE(game().find<Bacterium>());
}

TEST_F(DentistTest, RinseForgivesOneCrumbWhileSprayingAndTwoAtRelease) {
    // Finds a crumb afresh for each wash, since the one before may be gone.
    const auto wash = [&](int count) {
        for (; count > 0; --count) layer().washFragment(game().findPicture("fragment/")->worldpoint());
    };
    for (const bool release : {true, false}) {
        toolOf(Treatment::Rinse);
        ASSERT_EQ(cavity().fragments().size(), 39);
        // Of 39 crumbs 3 are left, too many for a release to forgive. One more wash leaves 2: a
        // release clears those, while a gun that is still spraying has to wash another and is
        // forgiven the last.
        wash(36);
        layer().waterCleanIsFinish();
        wash(1);
        EXPECT_FALSE(cavity().fragments().empty());
        release ? layer().waterCleanIsFinish() : wash(1);
        EXPECT_TRUE(cavity().fragments().empty());

        // Asking again after the step is done must not finish it a second time, hence the single
        // sound.
        layer().waterCleanIsFinish();
        game().wait(1.1);
        EXPECT_EQ(played("sfx29803073"), 1);
        EXPECT_EQ(layer().treatment(), Treatment::Fill);
    }
}

TEST_F(DentistTest, TheRinseReachesEveryPlaceWhereACrumbCanLand) {
    // A crumb flies from its piece's place, or from the piece's base place when the game starts at the rinse, by up to
    // 110 sideways, 160 down and 60 up.
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    // Widens one box around all possible landing places, taking both possible starts of every
    // piece.
    for (const ToothConfig& tooth : getCavityConfig()) {
        for (const PieceConfig& piece : tooth.pieces) {
            for (const Vec2 start : {piece.basePos + tooth.pieceShift, piece.basePos + Vec2{-80, 80}}) {
                left = std::min(left, start.x - 110);
                right = std::max(right, start.x + 110);
                bottom = std::min(bottom, start.y - 160);
                top = std::max(top, start.y + 60);
            }
        }
    }
    // The corners are the farthest places of that box, so they stand for everything within it.
    const Vec2 corners[] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};

    for (const Size size : support::kShapes) {
        enterAt(Treatment::Rinse, {.size = size});
        BaseProp& gun = game().await<BaseProp>();
        game().wait(2.1);
        // Moves every crumb far away, so that only the one placed at a corner can be hit.
        for (const Ref<Fragment>& crumb : cavity().fragments()) crumb->p(-5000, -5000);
        for (std::size_t index = 0; index < std::size(corners); ++index) {
            Fragment& crumb = *cavity().fragments()[index];
            crumb.p(corners[index]);
            // The finger is lifted after each corner, so the gun is taken again from wherever it
            // is by then.
            grab(gun);
            aim(gun, crumb.worldpoint());
            game().wait(0.25);
            game().up();
            EXPECT_TRUE(crumb._isHided) << "at " << size.w << " x " << size.h << ", the crumb at " << corners[index].x
                                        << ", " << corners[index].y;
        }
    }
}

TEST_F(DentistTest, TheToolsRunningSoundsPlayOnceAndOutlastAMinutesHold) {
    start({.firstScene = ""});
    for (const char* id : {"sfx29803070", "sfx29803075", "sfx29803078", "sfx29803082", "sfx29803085"}) {
        // A sound that plays once must still be running at 60 s and be over at 70 s, which bounds
        // its length from both sides. No dentist scene is needed for this.
        HeldSound running(id, HeldSound::Play::Once);
        running.start();
        game().wait(60);
        EXPECT_TRUE(running.isPlaying()) << id;
        game().wait(10);
        EXPECT_FALSE(running.isPlaying()) << id << " plays once";
    }
}

TEST_F(DentistTest, AToolSentAwayLetsGoOfItsFingerAndTakesNoOther) {
    BaseProp& gun = toolOf(Treatment::Rinse);
    grab(gun);
    ASSERT_TRUE(gun.isHeld());
    while (!cavity().fragments().empty()) layer().washFragment(game().findPicture("fragment/")->worldpoint());
    EXPECT_TRUE(gun.isLocked());
    EXPECT_FALSE(gun.isHeld());

    // The finger jumps 200 to the left, but the gun may differ by less than 10: it no longer
    // follows.
    const Vec2 leaving = gun.point();
    game().move(_finger += {-200, 0});
    EXPECT_NEAR(gun.px(), leaving.x, 10) << "it starts its way out, whatever the finger does";
    game().up();
    game().down(gun.point());
    EXPECT_FALSE(gun.isHeld());
    game().up();

    game().wait(1.1);
    EXPECT_EQ(played("sfx29803073"), 1);
    EXPECT_EQ(layer().treatment(), Treatment::Fill);
}

TEST_F(DentistTest, ToothIsFilledAtReleaseWithNineOfItsPoints) {
    BaseProp& gun = toolOf(Treatment::Fill);
    const ToothMask& tooth = *game().find<ToothMask>();
    const auto& points = getCavityConfig()[0].checkPoints;
    grab(gun);
    // Eight points are covered in the first drag and the ninth in the second, so progress has to
    // survive the release in between. Even with nine covered, the tooth is finished only when the
    // finger lifts.
    for (int index = 0; index < 8; ++index) aim(gun, tooth.toWorld(points[index]));
    game().up();
    EXPECT_EQ(played("sfx29803079"), 0);

    grab(gun);
    aim(gun, tooth.toWorld(points[8]));
    EXPECT_EQ(played("sfx29803079"), 0);
    game().up();
    EXPECT_EQ(played("sfx29803079"), 1);
    EXPECT_FALSE(layer().fillToothMaterial(tooth.toWorld(points[0]))) << "until the second tooth is in view";
}

TEST_F(DentistTest, FillingsCoverTheirCheckPoints) {
    toolOf(Treatment::Cure);
    for (const ToothConfig& tooth : getCavityConfig()) {
        const auto& filling = static_cast<Sprite&>(*game().findPicture("opam" + std::to_string(tooth.index)));
        // The points are given in the space of the filling's parent, so the parent turns them into
        // world points.
        for (const Vec2 point : tooth.checkPoints) EXPECT_GT(filling.alphaAt(filling.parent()->toWorld(point)), 0.9);
    }
}

TEST_F(DentistTest, LampDriesOnlyWhileHeldAndResumesWhereItStopped) {
    BaseProp& lamp = toolOf(Treatment::Cure);
    const Node& filling = *game().findPicture("opam2");
    game().down(lamp.point());
    // A second finger on the lamp must neither double the drying nor start the sound twice: one
    // second takes the filling from full size to about half.
    game().down(lamp.point(), 1);
    game().wait(1);
    game().up();
    game().up(1);
    const double shrunk = filling.scale();
    EXPECT_NEAR(shrunk, 0.5, 0.03);
    EXPECT_EQ(played("sfx29803082"), 1);

    game().wait(3);
    EXPECT_EQ(filling.scale(), shrunk);

    game().down(lamp.point());
    // With the first second this makes 1.6 s of light, and at half the size per second the filling
    // needs about 2, so it is still visible.
    game().wait(0.6);
    EXPECT_TRUE(filling.visible());
    game().wait(3);
    EXPECT_FALSE(filling.visible());
    EXPECT_EQ(played("sfx29803083"), 1);
    EXPECT_EQ(layer().treatment(), Treatment::Cure) << "the other filling is still wet";
}

TEST_F(DentistTest, CleanTeethFinishTheGameOnceHoweverLongThePolishingGoesOn) {
    const BaseProp& polisher = toolOf(Treatment::Polish);
    // Covers the area with strokes of 20 units in rows 20 apart, calling the layer directly
    // instead of dragging the polisher.
    const auto polishAll = [&] {
        for (double y = 60; y < 420; y += 20) {
            for (double x = 140; x < 820; x += 20) layer().polishTooth({x - 20, y}, {x, y});
        }
    };
    polishAll();
    ASSERT_TRUE(polisher.isLocked());
    // Polishes clean teeth again and asks once more for the end, which must not repeat the closing
    // sound.
    polishAll();
    layer().checkPolishFinish();
    EXPECT_EQ(played("sfx29803086"), 1);
}

TEST_F(DentistTest, TheChairGrowsAndMovesWithTheMouth) {
    const auto chairFromMouth = [&] {
        const Node& chair = *layer().getBackgroundLayer()._chair;
        return chair.worldpoint() - layer().mouth().worldpoint();
    };
    enterAt(Treatment::XRay);
    game().wait(2);
    const Vec2 normal = chairFromMouth();

    enterAt(Treatment::Drill);
    game().waitUntil([&] { return layer().mouth().scale() > 1; });
    // Looks while the mouth is still growing. Offsets must grow with the scale: one of (100, -200)
    // at scale 1 has to be (105, -210) at 1.05, or the chair would slide against the mouth.
    game().wait(0.2);
    const double midway = layer().mouth().scale();
    EXPECT_LT(midway, 1.1);
    EXPECT_LT((chairFromMouth() - normal * midway).length(), 0.01) << "the chair keeps up all the way";
    game().wait(1);
    EXPECT_LT((chairFromMouth() - normal * 1.1).length(), 0.01);
    EXPECT_DOUBLE_EQ(layer().getBackgroundLayer()._chair->scale(), 1.1);
}

TEST_F(DentistTest, SmallViewDrawsBackOnceAndTheXRayFollowsTheMouth) {
    enterAt(Treatment::XRay);
    layer().smallView();
    // The second call must change nothing; a view that shrank each time would be at 0.8 x 0.8 =
    // 0.64.
    layer().smallView();
    EXPECT_EQ(layer().mouth().scale(), 0.8);
    EXPECT_EQ(layer().mouth().py(), 166);
    EXPECT_EQ(layer().mouth().face().scale(), 1);

    game().wait(4);
    const Mouth& view = *game().findAll<Mouth>().at(1);
    EXPECT_EQ(view.scale(), 0.8);
    EXPECT_LT((view.worldpoint() - layer().mouth().worldpoint()).length(), 1);
    game().down(game().centreOf(*game().findPicture("xray/xray.png")));
    // The head goes 80 lower than in the test at normal size, because drawing back has moved the
    // teeth.
    game().move({0, 110 + Y_OFFSET});
    game().wait(3);
    EXPECT_EQ(played("sfx29803063"), 1) << "the picture is taken over the bad teeth where they are now";
}

} // namespace
} // namespace kelvora::dentist
