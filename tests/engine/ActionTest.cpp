/*
 * Checks how actions spend time on a stage that moves in fixed steps of 1/60 s. A test attaches
 * steps to a node, lets time pass with wait() or director.step(), and compares positions or call
 * counts. Time must be neither lost nor gained between steps, actions on one node must combine or
 * replace each other predictably, and stops, removals and exceptions from inside must take effect
 * at once.
 */
#include "engine/Stage.hpp"
#include "engine/action/Steps.hpp"

namespace engine {
namespace {

using namespace steps;
using ActionTest = Stage;

TEST_F(ActionTest, LeftoverTimeCarriesIntoTheNextStep) {
    int calls = 0;
    addNode().cycle({delay(0.025), fn([&] { ++calls; })});
    wait(10);
    // A delay of 0.025 s is one and a half steps, and 10 / 0.025 = 400. If the leftover half were
    // dropped, each round would take two steps and the count would be 300.
    EXPECT_EQ(calls, 400);
}

TEST_F(ActionTest, ACycleOfOneFrameOrOfNoLengthFiresOnceAStep) {
    int before = 0, after = 0, bare = 0, tiny = 0;
    Node& node = addNode();
    node.cycle({fn([&] { ++before; }), delay(kStepSeconds)});
    node.cycle({delay(kStepSeconds), fn([&] { ++after; })});
    // Without a limit of one round a step, a cycle of no length would keep the step from ending,
    // and the one of 1e-9 s would run millions of rounds.
    node.cycle({fn([&] { ++bare; })});
    node.cycle({fn([&] { ++tiny; }), delay(1e-9)});
    // So many steps let small rounding errors add up; a single call too many or too few fails at
    // the step where it happens.
    for (int step = 1; step <= 50000; ++step) {
        director.step();
        ASSERT_EQ((std::array{before, after, bare, tiny}), (std::array{step, step, step, step}));
    }
}

TEST_F(ActionTest, ListsLastAsLongAsTheirParts) {
    // A union lasts as long as its longest part, 3 s. The cycle runs 0.5 / (1 / 6) = 3 rounds of
    // 0.3 s, and a line adds up its parts, also under an easing.
    const std::pair<Step, double> cases[] = {
        {union_({moveBy(2.5, {1, 0}), scaleTo(3, 2), fadeOut(2)}), 3},
        {cycle({delay(0.1), delay(0.2)}, 0.5 / (1.0 / 6)), 0.9},
        {easing(backOut, line({delay(0.2), delay(0), rotateBy(0.3, 5)})), 0.5},
    };
    for (const auto& [step, seconds] : cases) {
        bool done = false;
        addNode().line({step, fn([&] { done = true; })});
        // Stops one step short of the end, so both an early and a late finish are caught.
        wait(seconds - kStepSeconds);
        EXPECT_FALSE(done) << seconds;
        director.step();
        EXPECT_TRUE(done) << seconds;
    }
}

TEST_F(ActionTest, ByStepsCombineWithEachOtherAndWithADrag) {
    Node& node = addNode();
    node.one(moveBy(1, {100, 0}));
    node.one(jumpBy(0.5, {0, 40}, 80, 2));
    wait(0.25);
    node.p(node.point() + Vec2{7, 7});
    wait(1);
    // Each source adds its own share: 100 from the move and 7 from the drag make 107, and 40 from
    // the jump and 7 make 47. Steps that set the position from their own start would wipe out the
    // drag.
    EXPECT_NEAR(node.px(), 107, 1e-9);
    EXPECT_NEAR(node.py(), 47, 1e-9);
}

TEST_F(ActionTest, OfTwoToStepsTheLaterWinsEvenWhenItEndsFirst) {
    Node& node = addNode();
    node.one(moveTo(2, {500, 500}));
    wait(0.5);
    node.one(easing(elasticOut(), sinTo(0.3, {0.1, 0.7}, 30, 1.3)));
    wait(2);
    // The later step ends at 0.8 s while the first would run until 2 s, and it must not pull the
    // node away again.
    EXPECT_EQ(node.point(), Vec2(0.1, 0.7));
}

TEST_F(ActionTest, CurvesRunFromZeroToOneAndAUnionFollowsTheirOvershoot) {
    for (const Curve& curve :
         {sineIn, sineOut, sineInOut, backIn, backOut, backInOut, elasticIn(), elasticOut(), in(2), out(2)}) {
        EXPECT_NEAR(curve(0), 0, 1e-9);
        EXPECT_NEAR(curve(1), 1, 1e-9);
    }
    EXPECT_DOUBLE_EQ(out(1)(0.3), 0.3);

    Node& node = addNode();
    node.one(easing(backOut, union_({moveTo(1, {100, 0}), scaleTo(1, 2)})));
    wait(0.6);
    // The back-out curve is above 1 at this point, so the move goes past 100 before it lands there
    // exactly.
    EXPECT_GT(node.px(), 105);
    wait(0.4);
    EXPECT_EQ(node.px(), 100);
    EXPECT_EQ(node.scale(), 2);
}

TEST_F(ActionTest, NothingRunsAfterAStopOrARemovalFromInside) {
    int calls = 0;
    const Step count = fn([&] { ++calls; });
    // The action is declared ahead so that the first function can reach the handle that cycle
    // returns. Stopping or removing also cancels what would follow in the same step, including the
    // other part of the union.
    Action action;
    action = addNode().cycle({fn([&] { action.stop(); }), count}, 3);
    Node& node = addNode();
    node.line({union_({steps::remove(), count}), count});
    node.plan([&] { ++calls; }, 0);
    wait(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(ActionTest, ActionsWaitUntilTheirNodeIsInTheScene) {
    auto loose = make<Node>();
    loose->one(moveBy(1, {60, 0}));
    wait(1);
    Node& node = loose.to(scene());
    wait(0.5);
    // The second spent outside the scene does not count: half of the 60 is done after half a
    // second inside.
    EXPECT_NEAR(node.px(), 30, 1e-9);
}

TEST_F(ActionTest, AThrowingActionIsReportedOnceAndTheOthersGoOn) {
    addNode().cycle({fn([] { throw std::runtime_error("ouch"); })});
    Node& other = addNode();
    other.one(moveTo(0.5, {5, 5}));
    wait(1);
    // The cycle would throw again at each step, so one report means that it was ended. The
    // exchange also empties the list.
    EXPECT_EQ(std::exchange(errors, {}), std::vector<std::string>{"ouch"});
    EXPECT_EQ(other.point(), Vec2(5, 5));
}

} // namespace
} // namespace engine
