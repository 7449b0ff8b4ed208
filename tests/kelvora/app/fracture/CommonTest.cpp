/*
 * Checks the fracture game's shared animations and guides on a plain node, by letting game time
 * run and reading position, scale, skew and children at chosen moments. The expected values follow
 * from the node's size of 120 by 80 and its place at (480, 200), so changing box() changes the
 * numbers in the tests. The action tests also cover overlapping calls and touch binding, and the
 * guide tests cover repeated calls and stopping.
 */
#include "duredirodoz/Tool.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/MotionStreak.hpp"
#include "kelvora/app/fracture/CommonAction.hpp"
#include "kelvora/app/fracture/CommonGuide.hpp"
#include "support/GameTest.hpp"

namespace kelvora::fracture {
namespace {

using namespace engine;
namespace act = FractureCommonAct;
namespace guide = FractureCommonGuide;

class FractureCommonTest : public support::GameTest {
protected:
    void SetUp() override { start({.firstScene = ""}); }
    Node& box() { return make<Node>().to(game().scene()).contentSize({120, 80}).p(480, 200); }
    static void expectAt(const Node& node, Vec2 point) { EXPECT_LT((node.point() - point).length(), 0.01); }
};

// Scales of 1 and 1.2 have the mean 1.1, which both axes reach. The feedback2 call comes in
// mid-squash and must not disturb that end.
TEST_F(FractureCommonTest, ASquashEndsAtTheMeanScaleAndIsNotInterrupted) {
    Node& node = box().scale(1, 1.2);
    act::feedback(node);
    game().wait(0.1);
    EXPECT_NEAR(node.scaleX(), 1.25, 1e-6);
    act::feedback2(node);
    game().wait(0.4);
    EXPECT_NEAR(node.scaleX(), 1.1, 1e-6);
    EXPECT_NEAR(node.scaleY(), 1.1, 1e-6);

    act::cottonBreath(node);
    game().wait(0.3);
    act::stopBreath(node);
    game().wait(0.5);
    EXPECT_EQ(node.skew(), Vec2());
    // A stopped breath can be started again, and half a second later it leans by 3.
    act::cottonBreath(node);
    game().wait(0.5);
    EXPECT_NEAR(node.skew().x, 3, 1e-6);
}

TEST_F(FractureCommonTest, NodesComeAndGoWithTheirTouchesOffOnTheWay) {
    Node& node = box().hide().bindTouch();
    act::enterFrom(node, act::From::Left, 0.5);
    game().wait(0.4);
    // The node waits one full width outside the left edge, at -120, still hidden 0.4 seconds into
    // its delay of 0.5.
    expectAt(node, {-120, 200});
    EXPECT_FALSE(node.visible() || node.isTouchBound());
    game().wait(0.5);
    expectAt(node, {480, 200});
    EXPECT_TRUE(node.visible() && node.isTouchBound());

    const double began = game().time();
    double took = 0;
    act::quit(node, act::QuitWay::Right, [&] { took = game().time() - began; });
    game().wait(1);
    // Time grows with distance: from x 480 to 1080 is 600 units, and at 0.4 seconds for each 480
    // units that takes 0.5 seconds.
    EXPECT_NEAR(took, 0.4 * (480 + 120) / 480, 0.02);
    EXPECT_FALSE(node.isTouchBound());
    act::leave(node, act::LeaveWay::Bottom);
    game().wait(0.4);
    // Leaving by the bottom changes y alone, to one height below the edge, so x is still 1080 from
    // the quit before.
    expectAt(node, {1080, -80});
}

TEST_F(FractureCommonTest, EffectsLeaveNothingBehindAndTheNodeWhereItWas) {
    Node& node = box();
    act::shakeScreen(node);
    act::enterOffset(node, 30, -40);
    act::lightFlash(node);
    act::loadEffect(node);
    act::deleteParticle(duredirodoz::Tool::createParticle("star", node));
    // An empty handle must be accepted without effect.
    act::deleteParticle({});
    for (int call = 0; call < 2; ++call) act::balloonFlutter(node);
    game().wait(0.3);
    EXPECT_EQ(game().findPictures("snake/bite").size(), 3);
    game().wait(4.2);
    expectAt(node, {480, 200});
    EXPECT_EQ(node.childCount(), 0);
    EXPECT_TRUE(node.hasActions()) << "the drift goes on";
}

TEST_F(FractureCommonTest, TheArrowPointsItsWayAndTheFingertipLeadsTheTrail) {
    Node& parent = box();
    guide::arrow(parent, {0, 0}, {100, 0}, 0.2);
    guide::finger(parent, {0, 0}, {0, 100}, 1, 2, true);
    const Node& arrow = *game().findPicture("guide/arrow");
    EXPECT_EQ(arrow.rotate(), 90);
    game().wait(1.2);
    expectAt(arrow, {50, 0});
    expectAt(*game().findPicture("finger2"), {55, 70 - 25});
    // The trail follows the fingertip and not the picture's own point, which is at y 45 at this
    // moment.
    EXPECT_NEAR(game().find<MotionStreak>()->py(), 75, 2);
}

TEST_F(FractureCommonTest, AParentHasOneGuideOfEachKindAndStopGuideSparesTheCircle) {
    // Stopping must also work before any guide has been made.
    guide::stopGuide();
    Node& parent = box();
    for (int call = 0; call < 2; ++call) {
        guide::arrow(parent, {}, {100, 0});
        guide::finger(parent, {}, {100, 0});
        guide::light(parent, {});
        guide::circle(parent, {});
    }
    game().wait(2);
    // Arrow, finger, light, circle and the finger's trail make five, although each guide was asked
    // for twice.
    EXPECT_EQ(parent.childCount(), 5) << "with the trail";
    EXPECT_EQ(std::ranges::count(game().log().sounds, "sfx24703011"), 2);
    guide::stopGuide();
    EXPECT_EQ(parent.childCount(), 1);
    guide::stopCircle(&parent);
    EXPECT_EQ(parent.childCount(), 0);
}

} // namespace
} // namespace kelvora::fracture
