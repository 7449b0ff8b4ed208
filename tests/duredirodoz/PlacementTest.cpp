/*
 * Checks the geometry behind dragging: clamping to bounds, lines and angles, changes of anchor,
 * keeping a node on screen and off buttons, and collisions. The boxes have plain numbers, so each
 * expected place can be worked out by hand. Several nodes are scaled, mirrored or turned, because
 * the helpers have to convert between a node's own units and those of the screen.
 */
#include "duredirodoz/tool/Placement.hpp"

#include "duredirodoz/PT.hpp"
#include "duredirodoz/V.hpp"
#include "engine/Stage.hpp"

namespace duredirodoz {
namespace {

class PlacementTest : public Stage {
protected:
    PlacementTest() { adoptScreen(kDesignScreen); }

    Node& addBox(const Rect& box) { return addNode().contentSize(box.size()).p(box.x, box.y); }
};

TEST_F(PlacementTest, ClampsIntoOpenAndCrossedBounds) {
    // A boundary lists lowest x, highest x, lowest y and highest y, and an empty one leaves that
    // side open. Crossed bounds differ by axis: 30 and 10 put x halfway, at 20, while 40 and 20
    // give y the lower bound, 40.
    const std::pair<Tool::Boundary, Vec2> cases[] = {
        {{0, 10, 60, 70}, {10, 60}},
        {{{}, {}, {}, 20}, {50, 20}},
        {{60, {}, 10, {}}, {60, 50}},
        {{30, 10, 40, 20}, {20, 40}},
    };
    for (const auto& [boundary, expected] : cases) {
        Vec2 point{50, 50};
        Tool::limitNodePos(point, boundary);
        EXPECT_EQ(point, expected);
    }
}

TEST_F(PlacementTest, LinesAndDirections) {
    // xAt takes a y: 110.5 is halfway between 33 and 188, so x is halfway between 35 and 3. The
    // next line is vertical, where a slope would divide by zero.
    EXPECT_NEAR(Tool::getFormulaAB({35, 33}, {3, 188}).xAt(110.5), 19, 1e-6);
    EXPECT_NEAR(Tool::getFormulaAB({35, 33}, {35, 188}).xAt(500), 35, 1e-5);
    EXPECT_NEAR(PT::quadAngle({5, -10}, {5, 5}), 270, 1e-9);
}

TEST_F(PlacementTest, ChangingTheAnchorLeavesATurnedAndMirroredPictureInPlace) {
    Node& node = addBox({100, 100, 40, 60}).anchor(0.5, 0.5).scale(-2, 2);
    // Half of the height 60 at scale 2 is 60, the distance the picture would jump.
    EXPECT_EQ(Tool::getChangeAnchorOffset(node, {0.5, 0}), Vec2(0, 60));
    const Vec2 corner = node.rotate(30).toWorld({});
    Tool::changeAnchorP(node, {0.9, 0.1});
    EXPECT_NEAR(PT::distance(node.toWorld({}), corner), 0, 1e-9);
}

TEST_F(PlacementTest, ADraggedNodeInAZoomedParentStaysOnScreenAndBelowTheBand) {
    Node& tool = make<Node>().to(addNode().scale(2)).contentSize({50, 50}).p(-30, 400);
    zv::si::Tool::limitRectMove({.node = tool});
    // At the parent's scale of 2 the node is 100 high, so its top edge comes to 440 + 100 = 540.
    EXPECT_EQ(tool.worldBox(), Rect(0, 440, 100, 100));

    const Tool::TopBand banner;
    zv::si::Tool::limitRectMove({.node = tool, .boundingRect = Rect{0, 0, 10, 10}});
    // The given rectangle is 20 high on screen and now ends at 430 + 20 = 450, which is 90 lower
    // than without the band.
    EXPECT_EQ(tool.worldBox().y, 430);
}

TEST_F(PlacementTest, ADraggedNodeKeepsOffShownButtonsWithoutLeavingTheScreen) {
    Node& button = addBox({30, 440, 80, 80});
    zv::si::Tool::registerButton(button);
    Node& tool = addBox({0, 450, 50, 80});
    button.hide();
    zv::si::Tool::limitButtonMove({.node = tool});
    EXPECT_EQ(tool.point(), Vec2(0, 450));
    button.show();
    zv::si::Tool::limitButtonMove({.node = tool});
    // Going left would need x = -20 and going up would end at 600, both off the screen. Below the
    // button there is room, at 440 - 80 = 360.
    EXPECT_EQ(tool.point(), Vec2(0, 360));
}

TEST_F(PlacementTest, CollisionsShrinkEachBoxByItsOwnFactor) {
    const Ref big = addBox({0, 0, 100, 100});
    const Ref small = addBox({80, 45, 10, 10}).hide();
    // The small box shrinks to 3.5 around {85, 50} and stays inside the big one. Shrinking the big
    // one instead leaves 32.5 to 67.5, which misses it. Being hidden makes no difference, but a
    // removed node hits nothing.
    EXPECT_TRUE(ND::detectCollision({.node1 = big, .node2 = small, .factorNode2 = 0.35}));
    EXPECT_FALSE(ND::detectCollision({.node1 = big, .node2 = small, .factorNode1 = 0.35}));
    small->remove();
    EXPECT_FALSE(ND::detectCollision({.node1 = big, .node2 = small}));
}

} // namespace
} // namespace duredirodoz
