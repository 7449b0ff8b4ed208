/*
 * Tests the parts that games share: a dragged tool, a sound that lasts as long as it is held, and
 * the control that leads back. Fingers are told apart by number and time moves only by waiting, so
 * overlapping touches and sounds that wind down can be played exactly.
 */
#include "kelvora/com/BaseSecondLayer.hpp"
#include "kelvora/com/ScreenButton.hpp"
#include "kelvora/com/play/DraggedTool.hpp"
#include "kelvora/com/play/HeldSound.hpp"
#include "support/GameTest.hpp"

namespace kelvora {
namespace {

using support::Session;

/// Locks itself once it has been dragged into the right half of the screen.
struct Plug : DraggedTool {
    Plug() : DraggedTool("vision/stamp/seal.png", {}) {}
    void onDrag() override {
        if (px() > 480) lock();
    }
};

using PlayTest = support::GameTest;

TEST_F(PlayTest, AToolFollowsOneFingerAndLetsItGoWhenItLocksItself) {
    Session& game = start({.firstScene = ""});
    Plug& plug = make<Plug>().to(game.scene());
    plug.p(200, 200);
    game.down({200, 200});
    // Finger 1 presses, moves and lifts on the tool while the first finger holds it, and none of
    // this may move or release it.
    game.down({210, 210}, 1);
    game.move({400, 400}, 1);
    game.up(1);
    EXPECT_EQ(plug.point(), Vec2(200, 200));
    EXPECT_TRUE(plug.isHeld());

    game.move({500, 200});
    // Crossing 480 locked the tool at x = 500 and released it. Unlocking does not give it back to
    // the finger that is still down, so the move to 600 leaves it there.
    plug.unlock();
    game.move({600, 200});
    EXPECT_EQ(plug.point(), Vec2(500, 200));
    EXPECT_FALSE(plug.isHeld());
}

TEST_F(PlayTest, AHeldSoundStartsAgainAtOnceAfterAStopButNotWhileItWindsDown) {
    Session& game = start({.firstScene = ""});
    HeldSound motor("sfx29803022");
    const auto startsAfter = [&](double seconds) {
        game.wait(seconds);
        // Empties the log just before the start, so only a sound begun by this very call counts.
        // The motor stays on for the next question.
        game.takeLog();
        motor.start();
        return !game.log().sounds.empty();
    };
    EXPECT_TRUE(startsAfter(0));
    EXPECT_FALSE(startsAfter(30));
    motor.stop();
    EXPECT_TRUE(startsAfter(0));
    motor.windDown(0.3);
    // After 0.2 of the 0.3 seconds the motor still sounds, and this start neither begins it anew
    // nor cancels the winding down. At 0.4 it is over, and the next start is heard.
    EXPECT_FALSE(startsAfter(0.2));
    EXPECT_TRUE(startsAfter(0.2));
}

TEST_F(PlayTest, EveryToolsHeldSoundGoesOnForAsLongAsTheToolIsHeld) {
    Session& game = start({.firstScene = ""});
    for (const char* id : {"sfx29803070", "sfx29803082", "sfx29805004"}) {
        HeldSound tool(id);
        tool.start();
        game.wait(90);
        EXPECT_TRUE(tool.isPlaying()) << id;
    }
}

TEST_F(PlayTest, TheBackControlNeedsAnOpenCurtainAndAFingerThatIsLiftedOnIt) {
    Session& game = start({.firstScene = ""});
    game.enter("vision");
    const BaseSecondLayer& main = *game.find<BaseSecondLayer>();
    const Vec2 control = game.centreOf(*game.find<ScreenButton>());
    // This tap comes before the curtain has opened, and the drag below lifts its finger elsewhere.
    // Neither may end the scene.
    game.tap(control);
    game.wait(1);
    game.drag(control, {400, 300});
    EXPECT_FALSE(main.isEnding());
    game.tap(control);
    EXPECT_TRUE(main.isEnding());
}

} // namespace
} // namespace kelvora
