/*
 * Checks the tools that answer at once, with no game time passing: collision boxes, points along
 * shapes, random picks, jump heights and patient lookups. Nodes hang in a bare engine stage on a
 * screen of 960 by 540. Globals, bridge and patient round are made as local objects and never
 * passed on, as the tools find them by themselves; each must therefore exist before the call that
 * depends on it.
 */
#include "duredirodoz/Tool.hpp"
#include "engine/Stage.hpp"
#include "host/Globals.hpp"
#include "host/services/NV.hpp"
#include "kelvora/com/DispensaryTools.hpp"

#include <gmock/gmock.h>

namespace kelvora::DispensaryTools {
namespace {

using duredirodoz::V;

struct ToolMathsTest : engine::Stage {
    ToolMathsTest() { duredirodoz::adoptScreen({960, 540}); }
};

TEST_F(ToolMathsTest, TheCollisionBoxCountsTheOwnScaleTwiceAndTheParentsNotAtAll) {
    Node& parent = addNode();
    Node& node = make<Node>().to(parent).contentSize({200, 200}).scale(0.5);
    // The width is 200 × 0.5 × 0.5 = 50 and the height 1.5 times that, 75. The extra 25 is shared
    // between both ends, so the lower edge drops from 80 to 67.5. Below, the parent's scale moves
    // the corner from 10 to 20 but leaves the size at 50.
    EXPECT_EQ(collisionBox(node, 1, 1.5, {35, 80}), Rect(35, 67.5, 50, 75));
    parent.scale(2);
    node.p(10, 10);
    EXPECT_EQ(collisionBox(node), Rect(20, 20, 50, 50));
    EXPECT_FALSE(detectCollision({.node1 = node, .node2 = {}}));
}

TEST_F(ToolMathsTest, AShownCollisionBoxCoversWhatIsTestedAndComesOnce) {
    Node& parent = addNode();
    parent.scale(2);
    Node& node = make<Node>().to(parent).contentSize({200, 200}).scale(0.5).p(10, 10);
    Node& other = make<Node>().to(parent).contentSize({10, 10}).p(300, 300);
    for (int test = 0; test < 3; ++test)
        EXPECT_FALSE(detectCollision({.node1 = node, .node2 = other, .isVisible = true}));
    ASSERT_EQ(node.children().size(), 1u);
    EXPECT_EQ(other.children().size(), 1u);
    EXPECT_EQ(node.children().front()->worldBox(), collisionBox(node));
}

TEST_F(ToolMathsTest, ShapesSweepTheirRange) {
    // A range whose end is not above its start is swept in two runs, to 360 and on from 0, and
    // both of those count. With steps of 5, 350 to 10 gives 350, 355, 360 and 0, 5, 10: six
    // points.
    const struct {
        Shape shape;
        std::size_t points;
    } cases[] = {{{}, 73}, {{350, 10}, 6}, {{90, 90}, 74}, {{-90, 0}, 20}, {{-400, 10}, 0}, {{0, 360, 0}, 0}};
    for (const auto& [shape, points] : cases) EXPECT_EQ(getPointPosOfShape(shape).size(), points) << shape.startAngle;

    const auto spiral = getPointPosOfShape(
        {.intervalAngle = 90, .originPosition = {5, 5}, .aValue = 100, .InclinationAngle = 90, .scaleDiff = 0.5});
    EXPECT_LT((spiral[0] - Vec2{-45, 5}).length(), 1e-9);
    EXPECT_LT((spiral[1] - Vec2{5, 55}).length(), 1e-9);
}

TEST_F(ToolMathsTest, RandomNumbersAreDistinctOrAbsent) {
    EXPECT_THAT(*genRandomNumbers(4, 7, 4), testing::UnorderedElementsAre(4, 5, 6, 7));
    // From 1 to 3 there are only three different numbers, so four cannot be drawn.
    EXPECT_FALSE(genRandomNumbers(1, 3, 4));
}

TEST_F(ToolMathsTest, AJumpStaysUnderTheBannerOnItsChannelOnly) {
    host::Globals globals;
    const duredirodoz::Tool::TopBand band;
    Node& item = addNode().contentSize({50, 100}).py(V.h - 280);
    EXPECT_EQ(getItemJumpHeight(item, 100, V.h), 80);

    globals.ZV_CHANNEL_ID = "A005";
    EXPECT_EQ(getItemJumpHeight(item, 100, item.py()), 100);
    EXPECT_EQ(getItemJumpHeight(item, 100, V.h - 150), 0);
    // Setting py moves the item itself, 130 higher than in the cases before. The negative result
    // is a jump downwards.
    EXPECT_EQ(getItemJumpHeight(item.py(V.h - 150), 100, V.h - 300), -30);
}

TEST_F(ToolMathsTest, OnlyATallScreenKeepsTheBanner) {
    host::NativeBridge bridge;
    // The limit lies between heights of 639.9 and 642.6. The operands run from left to right, so
    // the banner is read after both questions.
    duredirodoz::adoptScreen({960, 540 * 1.19});
    EXPECT_TRUE(isLoadAdGoogleBig() && isLoadAdChannel() && bridge.bannerShown);
    duredirodoz::adoptScreen({960, 540 * 1.185});
    EXPECT_FALSE(isLoadAdChannel() || isLoadAdGoogleBig() || bridge.bannerShown);
}

TEST_F(ToolMathsTest, TheLastPatientIsTheOnlyOneWaiting) {
    EXPECT_FALSE(remainderPatient());
    EXPECT_FALSE(judgeFinishPatient("eye", 1));
    PatientRound round;
    round.FINISH_COUNT_TABLE = {{1, true}, {2, false}};
    round.SECONDSELECT_HEAD_INDEX = 2;
    // Patient 2 is the selected one and the only one unfinished; patient 1 is done and 7 is not in
    // the table.
    EXPECT_TRUE(judgeFinishPatient());
    EXPECT_FALSE(judgeFinishPatient("eye", 1));
    EXPECT_FALSE(judgeFinishPatient("eye", 7));

    EXPECT_TRUE(getPatientName(5, "dental"));
    EXPECT_FALSE(getPatientName(6, "dental") || getPatientName(0, "eye") || getPatientName(1, "nursery"));
}

} // namespace
} // namespace kelvora::DispensaryTools
