/*
 * Tests a progress bar as it runs by the clock, is moved by hand and changes its look. For each
 * bar the fixture starts a new game, sets the count of finishes to zero and hooks its own callback
 * to the bar, so the tests can tell whether the end was reported once, not at all or twice.
 */
#include "kelvora/com/ProgressBarBase.hpp"

#include "support/GameTest.hpp"

namespace kelvora {
namespace {

class ProgressBarBaseTest : public support::GameTest {
protected:
    ProgressBarBase& makeBar(bool add) {
        engine::Scene& scene = start({.firstScene = ""}).scene();
        ProgressBarBase& bar =
            engine::make<ProgressBarBase>(ProgressBarBase::Params{.barImgName = "common/timebar/bar.png",
                                                                  .bottomImgName = "common/timebar/bottom.png",
                                                                  .topImgName = "common/timebar/top.png",
                                                                  .clockFlag = true,
                                                                  .clockImgName = "common/timebar/clock.png",
                                                                  .main = scene,
                                                                  .add = add,
                                                                  .isRedMask = true})
                .to(scene);
        _finishes = 0;
        // Besides counting, the callback checks that the red warning is already gone when the
        // finish is reported.
        bar.FinishCalbackFn = [this] {
            ++_finishes;
            EXPECT_FALSE(warns());
        };
        return bar;
    }

    bool warns() { return game().findPicture("redmask") != nullptr; }

    int _finishes = 0;
};

TEST_F(ProgressBarBaseTest, RunsInRealTimeWarnsInTheLastTenthAndFinishesOnce) {
    for (const bool add : {false, true}) {
        SCOPED_TRACE(add ? "counting up" : "counting down");
        ProgressBarBase& bar = makeBar(add);
        bar.setTimeBar(10, true);
        // Of ten seconds, the last tenth begins at 9: there is no warning at 8.9, one at 9.9, and
        // the end has passed by 12.9. The surplus seconds would bring out a second finish.
        game().wait(8.9);
        EXPECT_FALSE(warns());
        game().wait(1);
        EXPECT_TRUE(warns());
        EXPECT_EQ(_finishes, 0);
        game().wait(3);
        EXPECT_EQ(_finishes, 1);
        EXPECT_EQ(bar.percentage(), add ? 100 : 0);
        EXPECT_FALSE(warns());
        EXPECT_EQ(game().findPicture("clock.png")->point(), engine::Vec2(0, add ? 120 : -120));
    }
}

TEST_F(ProgressBarBaseTest, MovesArriveInEqualPartsAndStopAtTheEnds) {
    ProgressBarBase& bar = makeBar(false);
    // A bar that counts down starts full, so the 5 has no room and the value stays at 100.
    bar.setPercentageBy(5);
    EXPECT_EQ(bar.percentage(), 100);
    // Values here are tenths of the bar: 7 means 70 percent.
    bar.autoToValue(7, 0);
    EXPECT_DOUBLE_EQ(bar.percentage(), 70);

    // Fifty tenths are more than the bar holds, so the way is first cut to the 70 percent left and
    // then spread over the second. Halfway that gives 35; uncut, the bar would be empty by then.
    // Reaching the end by a move also reports the finish.
    bar.autoByValue(-50, 1);
    game().wait(0.5);
    EXPECT_NEAR(bar.percentage(), 35, 1.5);
    game().wait(1);
    EXPECT_EQ(bar.percentage(), 0);
    EXPECT_EQ(_finishes, 1);
}

TEST_F(ProgressBarBaseTest, TheFrozenLookComesAndGoes) {
    ProgressBarBase& bar = makeBar(false);
    // The effect's pictures are loaded once, before the first switch. Switching on shows two of
    // them, and switching off must take both away.
    bar.loadIce();
    for (const bool on : {true, false}) {
        bar.iceEffect(on);
        EXPECT_EQ(game().findPictures("1.png").size(), on ? 2U : 0U);
    }
}

} // namespace
} // namespace kelvora
