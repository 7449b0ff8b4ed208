/*
 * Checks the ready-made motions, keyword steps, particles, masks and guides on a stage whose time
 * moves on with wait(). Most tests start a motion, let a counted time pass and compare the end
 * state with exact numbers. Several disturb a motion halfway or start it twice, because what must
 * hold is the resting state afterwards: the right scale or angle, the right number of callbacks
 * and no leftover nodes.
 */
#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/GuideTool.hpp"
#include "duredirodoz/Keywords.hpp"
#include "duredirodoz/Tool.hpp"
#include "support/DataStage.hpp"

namespace duredirodoz {
namespace {

class MotionsTest : public support::DataStage {
protected:
    MotionsTest() { adoptScreen(kDesignScreen); }
};

TEST_F(MotionsTest, ASquashEndsOnTheRightScaleWhateverHappensInItsMiddle) {
    struct Case {
        const char* name;
        std::function<void(Node&)> disturb;
        Vec2 scale;
    };
    // Each scale is what the node should rest at after starting from {-0.5, 0.5}. Scaling by 2
    // counts from that resting scale and not from the squashed one, giving {-1, 1}. Under a parent
    // of scale 2 the node keeps its size on screen, so its own scale halves to {-0.25, 0.25}.
    const Case cases[] = {
        {"another squash", [](Node& node) { actionFn::feedback(node); }, {-0.5, 0.5}},
        {"stopped, then another", [](Node& node) { node.stopAllActions(), actionFn::feedback(node); }, {-0.5, 0.5}},
        {"settled", [](Node& node) { actionFn::settleScale(node); }, {-0.5, 0.5}},
        {"set", [](Node& node) { node.scale(2); }, {2, 2}},
        {"one axis set", [](Node& node) { node.scaleX(0.5); }, {0.5, 0.5}},
        {"mirrored", [](Node& node) { node.scaleX(-node.scaleX()); }, {0.5, 0.5}},
        {"scaled to", [](Node& node) { node.one(A::scaleTo(0.1, 2)); }, {2, 2}},
        {"scaled by", [](Node& node) { node.one(A::scaleBy(0.1, 2)); }, {-1, 1}},
        {"reparented", [this](Node& node) { Tool::resetParent(node, addNode().scale(2)); }, {-0.25, 0.25}},
    };
    for (const auto& [name, disturb, scale] : cases) {
        SCOPED_TRACE(name);
        Node& node = addNode().scale(-0.5, 0.5);
        actionFn::slowAction(node);
        wait(0.05);
        // Proves that the squash is under way; otherwise the disturbance would meet a node at rest
        // and the case would show nothing.
        EXPECT_LT(node.scaleY(), 0.48);
        disturb(node);
        wait(1);
        EXPECT_NEAR(node.scaleX(), scale.x, 1e-9);
        EXPECT_NEAR(node.scaleY(), scale.y, 1e-9);
    }
}

TEST_F(MotionsTest, ASquashThatIsTakenOverStillCallsBack) {
    int calls = 0;
    Node& node = addNode();
    // The wait stands in the loop's step, so each squash starts 0.05 s after the one before and
    // takes it over. Three calls mean that the overtaken ones reported too.
    for (int squash = 0; squash < 3; ++squash, wait(0.05)) actionFn::slowAction(node, 0.05, 0.2, [&] { ++calls; });
    wait(0.2);
    EXPECT_EQ(calls, 3);
}

TEST_F(MotionsTest, SwingsAndShakesSettle) {
    int calls = 0;
    Node& swung = addNode();
    // This callback adds 10 so that it can be told apart. The sum of 2 at the end shows that the
    // replaced swing did not call back, unlike squashes, and that the second swing and the shake
    // did so once each.
    actionFn::swingAction2(swung, {}, [&] { calls += 10; });
    wait(0.2);
    actionFn::swingAction2(swung, {.targetAngle = 15}, [&] { ++calls; });
    Node& shaken = addNode().rotate(40);
    actionFn::shakeAction(shaken, [&] { ++calls; });
    wait(2);
    EXPECT_EQ(swung.rotate(), 15);
    EXPECT_NEAR(shaken.rotate(), 40, 1e-9);
    EXPECT_EQ(calls, 2);
}

TEST_F(MotionsTest, KeywordsResolveInAnyCaseAndByTheirParameters) {
    Sprite& node = D::img().to(scene());
    bool called = false;
    // The steps run one after another: the move takes 0.2 s, the union shows images 3 and then 2,
    // and the cycle turns by 10 degrees 0.5 / 0.1 = 5 times, which makes the 50 checked below. The
    // keywords are in mixed case on purpose.
    node.line(
        {A::step("Easing", "backIN", A::step("moveto", 0.2, Vec2{30, 40})),
         A::step("union", Steps{A::step("scaleTo", 0.1, 2, 3), A::step("image_range", "particles/note/", 3, 2, 0.1)}),
         A::step("cycle", Steps{A::step("easing", "out", A::step("rotateby", 0.1, 10), 1.5)}, 0.5 / 0.1),
         A::step("hide"), A::step("fn", [&] { called = true; })});
    wait(0.05);
    // A back-in curve first pulls away from its target, so a quarter of the way into the move x is
    // still below 0.
    EXPECT_LT(node.px(), 0);
    wait(0.85);
    EXPECT_EQ(node.point(), Vec2(30, 40));
    EXPECT_EQ(node.scaleY(), 3);
    EXPECT_EQ(node.image(), "particles/note/2.png");
    EXPECT_NEAR(node.rotate(), 50, 1e-9);
    EXPECT_TRUE(called && !node.visible());

    // A number where a point is needed and a curve name that is not known both fail when the step
    // is built, before any node runs it.
    EXPECT_THROW(A::step("moveTo", 0.2, 5), std::invalid_argument);
    EXPECT_THROW(A::curve("bounce"), std::invalid_argument);
}

TEST_F(MotionsTest, AFrameStepPlaysForwardsAndBackAndKeepsItsLastFrame) {
    Sprite& tap = D::img().to(scene());
    const Step frames = A::one(A::step("file", "hospital/2/static/sink/tap/", 3, 0.1));
    tap.line({frames, A::reverse(frames), frames, A::reverse(frames)});
    std::vector<std::string> shown;
    for (int step = 0; step < 150; ++step) {
        // Notes a picture when it changes, so frame 3, which ends the forward run and begins the
        // reversed one, is listed once.
        if (shown.empty() || shown.back() != tap.image()) shown.push_back(tap.image());
        wait(kStepSeconds);
    }
    const std::vector<std::string> expected = {"", "1", "2", "3", "2", "1", "2", "3", "2", "1"};
    ASSERT_EQ(shown.size(), expected.size());
    // Starts at 1 because the first entry is the empty picture from before the action.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], "hospital/2/static/sink/tap/" + expected[i] + ".png") << i;
    }
}

TEST_F(MotionsTest, OnlyEffectsThatEndByThemselvesRemoveThemselves) {
    // Each Ref turns false once its node is gone, which is how the test sees who removed itself.
    // The second effect is told to stay by the false, and the third stays even though its system
    // is stopped.
    const Ref spent = Tool::createParticle("floor_dust", scene());
    const Ref kept = Tool::createParticle("floor_dust", scene(), false);
    const Ref endless = Tool::createParticle("bx_lihua1", scene()).stopSystem();
    wait(2);
    EXPECT_FALSE(spent);
    EXPECT_TRUE(kept && endless);
}

TEST_F(MotionsTest, TheMaskLetsOnlyItsHoleBeTouched) {
    int touches = 0;
    bool closed = false;
    // This node fills the view beneath the mask and swallows what reaches it, so its counter tells
    // which touches the mask let through.
    addNode().contentSize(V.size()).bindTouch(
        {.fnBegan = [&](const Touch&) { return ++touches, SIGN_TOUCH_BEGAN_SWALLOWS; }});
    Tool::loadFullMaskHole(
        {.layer = scene(), .pos = {200, 200}, .isBindTouch = true, .callback = [&] { closed = true; }});
    wait(1);
    // The first point is 10 off the hole's centre on each axis and gets through; the second is 200
    // away and is held back.
    for (const Vec2 point : {Vec2{210, 190}, Vec2{400, 200}}) {
        director.touches().down(0, point);
        director.touches().up(0);
        wait(0.1);
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(touches, 1);
}

TEST_F(MotionsTest, GuidesLeaveNothingBehindEvenWhenLoadedTwice) {
    for (int round = 0; round < 2; ++round) {
        GuideTool::loadHandGuide(scene(), {100, 100}, {400, 100});
        GuideTool::loadClickHand(scene(), {100, 100});
        actionFn::loadLight(scene());
        Tool::loadFullMaskHole({.layer = scene()});
        wait(1);
        // Four loads leave three children, in the second round as in the first, so loading again
        // replaces a guide instead of adding one.
        EXPECT_EQ(scene().childCount(), 3U);
    }
    GuideTool::removeHand();
    actionFn::removeLights(scene());
    Tool::removeFullMaskHole(scene());
    // Gives the removals time to finish before the children are counted.
    wait(0.5);
    EXPECT_EQ(scene().childCount(), 0U);
}

} // namespace
} // namespace duredirodoz
