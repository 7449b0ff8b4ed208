/*
 * Plays the car mini-game with simulated fingers and checks its tools, germs, foam and endings. A
 * test enters at a chosen phase, waits until a tool takes touches, and then either strokes it over
 * the screen or calls the nodes directly. From the germ phase the work runs through hose gun,
 * window detergent, window gun, brush, hose gun again and rag, each tool coming when the one
 * before is done. The scribbling helpers leave the finger down, so a test has to lift it before it
 * takes the next tool, unless the held finger is what it examines.
 */
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/app/car/config/CarPoints.hpp"
#include "kelvora/app/car/node/BacteriaBase.hpp"
#include "kelvora/app/car/node/Bubble.hpp"
#include "kelvora/app/car/node/Car.hpp"
#include "kelvora/app/car/node/Rag.hpp"
#include "kelvora/app/car/node/WashBrush.hpp"
#include "kelvora/app/car/node/WaterGun.hpp"
#include "kelvora/app/car/node/Window.hpp"
#include "kelvora/app/car/node/WindowDetergent.hpp"
#include "kelvora/app/car/node/WindowWaterGun.hpp"
#include "players/MiniGameCheck.hpp"

namespace kelvora::car {
namespace {

using players::MiniGameCheck;
// Runs the shared mini-game checks with the scene name "car" as their parameter.
INSTANTIATE_TEST_SUITE_P(Car, MiniGameCheck, testing::Values("car"));

struct CarWashTest : support::GameTest {
    // Goes straight into the car scene at `phase`, so a test need not play what comes before. The
    // game is started anew on each call, which is why the loops below take the layer and the tools
    // afresh in every round. The fixed default seed keeps runs alike.
    MainLayer& enter(int phase, Size shape = support::kShapes[0], unsigned seed = 1) {
        start({.seed = seed, .size = shape, .firstScene = ""}).enter("car", SecondSceneParams{.stageIndex = phase});
        return game().await<MainLayer>();
    }

    // Waits in two steps, because a tool can exist before it takes touches. It may still be moving
    // when this returns; where the exact place matters, the tests wait another second.
    template <class T>
    T& ready() {
        T& tool = game().await<T>();
        game().waitUntil([&] { return tool.canTouch(); });
        return tool;
    }

    /// Takes the tool at `grip` and scribbles blindly over the screen until `done`. The finger stays down.
    void scribble(Vec2 grip, const std::function<bool()>& done) {
        game().down(grip);
        const double began = game().time();
        while (!done()) {
            const double time = game().time() - began;
            // The limit counts game time, not real time. A failed assertion returns from this
            // function only, so the caller carries on with its next line.
            ASSERT_LT(time, 180) << "rough strokes do not finish the work";
            // The path swings 420 to either side of the middle and between the bottom edge and 0.8
            // of the height. The two frequencies, 2.3 and the root of 2, have no common period, so
            // the curve does not retrace itself and gradually fills that rectangle.
            game().move({V.w_2 + 420 * std::sin(time * 2.3), V.h * (0.4 + 0.4 * std::sin(time * std::numbers::sqrt2))});
        }
    }

    template <class T>
    void scribbleWith(T& tool) {
        // A tool that has finished its work stops taking touches, and that serves as the end
        // condition here.
        scribble(tool.worldpoint(), [&] { return !tool.canTouch(); });
    }

    // The brush is gripped by its head, not by its own point, and the second's wait lets it come
    // to rest first. Unlike the other tools it is not worked until it locks: the strokes stop at
    // ten bare points or fewer, and the release then brings on the hose gun.
    void foamBody() {
        const WashBrush& brush = ready<WashBrush>();
        game().wait(1);
        scribble(brush.head().worldpoint(), [&] { return brush.barePoints().size() <= 10; });
        game().up();
    }

    Rag& reachRag() {
        foamBody();
        scribbleWith(ready<WaterGun>());
        game().up();
        return ready<Rag>();
    }

    long heard(const std::string& sound) { return std::ranges::count(game().log().sounds, sound); }
    // Needs a germ that has at least one Armature child, as the first is taken without asking.
    static const std::string& movementOf(const Bacteria& germ) { return germ.childrenOf<Armature>()[0]->movement(); }
};

// Goes through the whole chain on each shape; brush and second hosing are inside reachRag(). The
// finger is not lifted from the rag, so the ending has to begin without a release.
TEST_F(CarWashTest, RoughStrokesWinEveryPhaseOnEveryShape) {
    for (const Size shape : support::kShapes) {
        MainLayer& layer = enter(MainLayer::kGermPhase, shape);
        scribbleWith(ready<WaterGun>());
        game().up();
        scribbleWith(ready<WindowDetergent>());
        game().up();
        scribbleWith(ready<WindowWaterGun>());
        game().up();
        scribbleWith(reachRag());
        EXPECT_TRUE(game().waitUpTo(1, [&] { return layer.isEnding(); }));
    }
}

TEST_F(CarWashTest, TwelveGermsComeFourAtATime) {
    MainLayer& layer = enter(MainLayer::kGermPhase);
    ready<WaterGun>();
    // Each round kills two, and newcomers fill the places up to four while the twelve last. After
    // 8 kills 12 - 8 = 4 are still there; after 10 only 2 remain, so the sixth round starts with
    // two and brings the count to 12.
    for (const std::size_t alive : {4, 4, 4, 4, 4, 2}) {
        ASSERT_EQ(layer._bacteriaTb.size(), alive);
        EXPECT_FALSE(layer._isFinshKillBacteria);
        layer._bacteriaTb[0]->onEventColisionTime();
        layer._bacteriaTb[1]->onEventColisionTime();
        game().wait(1);
    }
    EXPECT_EQ(layer._killBacteriaNum, 12);
    game().wait(1);
    EXPECT_EQ(game().findAll<Window>().size(), 1);
    EXPECT_EQ(game().find<Bacteria>(), nullptr);
}

TEST_F(CarWashTest, AGermRemembersShortContacts) {
    MainLayer& layer = enter(MainLayer::kGermPhase);
    ready<WaterGun>();
    Bacteria& germ = *layer._bacteriaTb[0];
    // Contact time adds up across the pauses: four contacts of 0.05 s make 0.2 s and leave the
    // germ alive, the fifth makes 0.25 s and kills it. If a pause reset the sum, it would never
    // die here; if pauses counted, it would die sooner.
    for (int contact = 1; contact <= 5; ++contact) {
        germ.onEventColisionTime();
        game().wait(0.05);
        ASSERT_EQ(germ._isDead, contact == 5);
        germ.stopCalculateColisionTime();
        game().wait(0.2);
    }
}

TEST_F(CarWashTest, AGermSprayedAtBirthWandersOnceAndNotUnderTheWater) {
    MainLayer& layer = enter(MainLayer::kGermPhase);
    // Waits only until the germs exist, not until the gun is ready as the other germ tests do, so
    // that the contact falls early in their lives.
    game().waitUntil([&] { return !layer._bacteriaTb.empty(); });
    Bacteria& held = *layer._bacteriaTb[0];
    Bacteria& grazed = *layer._bacteriaTb[1];
    const Vec2 home = held.point();
    game().wait(0.35);
    held.onEventColisionTime();
    grazed.onEventColisionTime();
    // One step of contact is all the grazed germ gets, while the other stays under the water.
    game().step();
    grazed.stopCalculateColisionTime();
    game().wait(0.35);
    EXPECT_EQ(held.point(), home);

    // A second wander would outlive the contact that stops the first.
    grazed.onEventColisionTime();
    const Vec2 caught = grazed.point();
    game().wait(0.2);
    EXPECT_EQ(grazed.point(), caught);
}

TEST_F(CarWashTest, EveryKindBlinksAndIdlesAsItsRowSays) {
    MainLayer& layer = enter(0);
    EXPECT_EQ(BacteriaConfig::getStaConfig("pink"), nullptr);
    // The mixed spelling matters: the result is dereferenced at once, so the lookup has to ignore
    // case.
    for (const char* type : {"Red", "GREEN", "blue"}) {
        const BacteriaKind& kind = *BacteriaConfig::getStaConfig(type);
        Bacteria& germ = make<Bacteria>(layer, kind, Vec2{}).to(layer);
        const auto isBreathing = [&] { return movementOf(germ) == kind.animName; };
        // Within four seconds a kind with a blink must leave its breathing movement, and one
        // without must not.
        EXPECT_EQ(game().waitUpTo(4, std::not_fn(isBreathing)), kind.blink != nullptr) << type;
        EXPECT_TRUE(game().waitUpTo(1, isBreathing));
        germ.playStandby();
        // The standby movement is still running after 1.5 s and has given way to breathing by 2.2
        // s.
        game().wait(1.5);
        EXPECT_FALSE(isBreathing()) << type;
        EXPECT_TRUE(game().waitUpTo(0.7, isBreathing));
    }
}

TEST_F(CarWashTest, ASecondFingerDoesNotStopTheHoseGun) {
    MainLayer& layer = enter(MainLayer::kGermPhase);
    const WaterGun& gun = ready<WaterGun>();
    const Vec2 rest = gun.point();
    game().down(rest);
    game().tap(gun);
    // The finger holds the gun at its rest point while the water lands at aim(), so the target is
    // shifted by the difference. With a rest point of (600, 200), an aim of (550, 300) and a germ
    // at (400, 500), the finger goes to (450, 400); gun and aim both move by (-150, 200), which
    // puts the aim on the germ.
    game().move(layer._bacteriaTb[0]->worldpoint() + rest - gun.aim());
    game().wait(1.1);
    EXPECT_GE(layer._killBacteriaNum, 1);

    const double heldY = gun.py();
    // With the finger this high the gun follows it sideways only and keeps the height it had.
    game().move({300, V.h - 100});
    EXPECT_EQ(gun.point(), Vec2(300, heldY));
    game().up();
    game().wait(0.4);
    EXPECT_EQ(gun.point(), rest);
}

TEST_F(CarWashTest, TheBrushAndTheHoseGunWaitStillAndTakeOnlyTouchesOnThemselves) {
    enter(MainLayer::kBodyPhase);
    const auto pulses = [&](const Node& node) { return game().waitUpTo(3.5, [&] { return node.scale() != 1; }); };
    EXPECT_FALSE(pulses(ready<WashBrush>().head()));
    foamBody();
    const WaterGun& gun = ready<WaterGun>();
    EXPECT_FALSE(pulses(gun));

    // Ten units right of the gun's box at its own height, so only the horizontal miss can refuse
    // the touch.
    game().down({gun.worldBox().right() + 10, gun.worldpoint().y});
    EXPECT_FALSE(gun.isHeld());
    game().up();
    game().down(gun.worldpoint());
    EXPECT_TRUE(gun.isHeld());
    game().up();
}

TEST_F(CarWashTest, ARunningSoundStartsOnceATouchAndOutlastsAMinutesHold) {
    const auto touchTwice = [&](Vec2 grip, const char* sound) {
        // Empties the log, so that the count covers these two touches alone. The finger then
        // jitters between 0 and 6 units to the side for 30 moves; a sound started per move would
        // be counted far more than twice.
        game().takeLog();
        for (int touch = 0; touch < 2; ++touch) {
            game().down(grip);
            for (int move = 0; move < 30; ++move) game().move(grip + Vec2{move % 2 * 6.0, 0});
            game().up();
            game().wait(0.4);
        }
        EXPECT_EQ(heard(sound), 2) << sound;
    };
    enter(MainLayer::kBodyPhase);
    // The sound is started once a touch and not again, so the recording itself has to last through
    // a long hold.
    for (const char* id : {"sfx29803106", "sfx29803111", "sfx29803113"}) {
        EXPECT_GE(duredirodoz::soundEffect::soundDuration(id), 60) << id;
    }
    const WashBrush& brush = ready<WashBrush>();
    game().wait(1); // It takes touches as it rises, but stands still only once it is in.
    touchTwice(brush.head().worldpoint(), "sfx29803113");
    foamBody();
    const WaterGun& gun = ready<WaterGun>();
    touchTwice(gun.worldpoint(), "sfx29803106");
    game().down(gun.worldpoint());
    game().wait(60);
    EXPECT_TRUE(gun.isSpraySoundHeld()) << "a minute's hold";
    game().up();
    EXPECT_FALSE(gun.isSpraySoundHeld());

    enter(MainLayer::kWindowPhase);
    scribbleWith(ready<WindowDetergent>());
    game().up();
    touchTwice(ready<WindowWaterGun>().worldpoint(), "sfx29803111");
}

TEST_F(CarWashTest, FoamKeepsItsDistanceAndIsEnoughAtFiftyOnRelease) {
    MainLayer& layer = enter(MainLayer::kWindowPhase);
    const WindowDetergent& bottle = ready<WindowDetergent>();
    const auto& foam = layer._carWindow->_bubbleTb;
    // Reaching 49 and lifting must leave the bottle usable; one more bubble and a second release
    // must end its work. The count is compared for equality before each move, so bubbles have to
    // come one at a time or the stroke runs into its time limit.
    for (const std::size_t count : {49, 50}) {
        scribble(bottle.worldpoint(), [&] { return foam.size() == count; });
        game().up();
        ASSERT_EQ(bottle.canTouch(), count == 49);
    }
    for (const auto& one : foam) {
        // Each bubble is also compared with itself at distance 0, so a count of 1 means that no
        // other lies closer than 40.
        const auto isNear = [&](const auto& other) { return (one->point() - other->point()).length() < 40; };
        EXPECT_EQ(std::ranges::count_if(foam, isNear), 1);
    }
}

TEST_F(CarWashTest, TheWindowGunLeavesOnceWhetherHeldOrNot) {
    for (const bool isLifted : {true, false}) {
        MainLayer& layer = enter(MainLayer::kWindowPhase);
        scribbleWith(ready<WindowDetergent>());
        game().up();
        // Kept as a Ref because the gun is destroyed before the end, and the test then asks
        // whether it is gone.
        const Ref gun = ready<WindowWaterGun>();
        const auto& foam = layer._carWindow->_bubbleTb;
        // The bottle was held throughout, so it stopped by itself at 55 bubbles, not at the 50
        // that are enough on release.
        ASSERT_EQ(foam.size(), 55);
        scribble(gun->worldpoint(),
                 [&] { return std::ranges::all_of(foam, [](auto& b) { return b->_isConllision; }); });
        if (isLifted) game().up();
        EXPECT_FALSE(layer._carWindow->_isClean);
        // In the held run a second finger joins in and goes on moving after the window is clean,
        // which must not send the gun off twice.
        if (!isLifted) game().down(gun->worldpoint(), 1);
        game().waitUntil([&] { return layer._carWindow->_isClean; }, 1);
        if (!isLifted) game().move({500, 200}, 1);

        // The change falls between 2.4 and 2.6 s: the gun is gone while the phase is still the
        // window's, and then one brush appears. A second departure would show as another brush or
        // another wiper sound.
        game().wait(2.4);
        EXPECT_FALSE(gun);
        EXPECT_EQ(layer._stageIndex, MainLayer::kWindowPhase);
        game().wait(0.2);
        EXPECT_EQ(game().findAll<WashBrush>().size(), 1);
        EXPECT_EQ(heard("sfx29803112"), 1) << "the wiper";
    }
}

TEST_F(CarWashTest, TheBrushHeadIsTakenOnlyOnItselfWithinTheBrushsBoxAndStaysWithinReachAtTheTop) {
    for (const Size shape : support::kShapes) {
        SCOPED_TRACE(shape.w);
        enter(MainLayer::kBodyPhase, shape);
        const WashBrush& brush = ready<WashBrush>();
        game().wait(1);
        const Vec2 start = brush.head().worldpoint();
        game().drag(start + Vec2{200, 0}, {200, 200});
        EXPECT_EQ(brush.head().worldpoint(), start);

        // As high as it goes. On a wide screen its top stands above the brush's box, which takes no touch there.
        game().drag(start, {V.w_2, V.h});
        const Vec2 middle = brush.head().worldpoint();
        const Vec2 top = middle + Vec2{0, 40};
        if (!brush.worldBox().contains(top)) {
            game().drag(top, {300, 300});
            EXPECT_EQ(brush.head().worldpoint(), middle);
        }
        // The lower grip lies inside the box on every shape. Since it is 40 below the middle, a
        // head that kept its offset would end at (300, 340); it has to end at (300, 300).
        const Vec2 low = middle - Vec2{0, 40};
        ASSERT_TRUE(brush.worldBox().contains(low));
        game().drag(low, {300, 300});
        EXPECT_EQ(brush.head().worldpoint(), Vec2(300, 300)) << "it comes to the finger";
    }
}

TEST_F(CarWashTest, TheArmHoldsTogetherAllOverItsReach) {
    MainLayer& layer = enter(0, support::kShapes[2]);
    WashBrush& brush = make<WashBrush>(layer).to(layer);
    const auto along = [&](const std::string& segment, double height) {
        const Node& node = *game().findPicture("car/brush/" + segment);
        return node.toWorld({node.cw() / 2, height});
    };
    for (double x = 70; x <= 1330; x += 70) {
        for (double y = 80; y <= 640; y += 70) {
            brush.head().p(WashBrush::limitReach({x, y}));
            // Lets the arm settle by running its check 30 times directly, without advancing the
            // game.
            for (int frame = 0; frame < 30; ++frame) brush.checkArm();
            // The middles of the two discs that make the elbow.
            EXPECT_LT((along("2.png", 204) - along("3.png", 25)).length(), 32) << x << ", " << y;
        }
    }
}

TEST_F(CarWashTest, RubbingOutEvenTheSmallestWaterStainsIsEnough) {
    Car& car = *enter(0)._car;
    car.loadRenderTexture();
    // The tightest circle on which the stamp, 20 above the finger, reaches the rim of a stain at half size.
    const double radius = D::img("car/water.png")->cw() / 4 - D::img("common/drawnode1.png")->cw() * 5 / 2;
    for (const Vec2 stain : points::kWater) {
        EXPECT_FALSE(car._isClean);
        // Lowering the finger by 20 cancels the stamp's height above it, so the stamp itself
        // circles the stain's centre.
        const auto finger = [&](double angle) {
            return car.toWorld(stain + Vec2{radius * std::cos(radians(angle)), radius * std::sin(radians(angle)) - 20});
        };
        // Closes the circle in 36 strokes of 10 degrees. The car must still count as unclean
        // before each stain, so no stain may be forgiven.
        for (double angle = 0; angle < 360; angle += 10) car.erase(finger(angle), finger(angle + 10));
    }
    EXPECT_TRUE(car._isClean) << car.getErasePoint().size() << " points are left";
}

TEST_F(CarWashTest, TheRagLeavesOnceUnderTwoFingers) {
    MainLayer& layer = enter(MainLayer::kBodyPhase);
    const Rag& rag = reachRag();
    game().down(rag.worldpoint(), 1);
    game().down(rag.worldpoint(), 2);
    // Both fingers visit every point in turn and neither is lifted, so the finishing wipe may be
    // seen by both, yet the closing sound must come once.
    for (const Vec2 place : points::kErase) {
        game().move(layer._car->toWorld(place), 1);
        game().move(layer._car->toWorld(place), 2);
    }
    game().wait(1);
    EXPECT_TRUE(layer.isEnding());
    EXPECT_EQ(heard("sfx29803115"), 1);
    EXPECT_EQ(game().find<Canvas>(), nullptr);
}

} // namespace
} // namespace kelvora::car
