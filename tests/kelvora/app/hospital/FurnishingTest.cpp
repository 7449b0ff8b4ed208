/*
 * Surveys the hospital floor by floor to check how it is furnished. Each test opens the hospital,
 * rides to every floor and looks at the nodes that stand there: whether each prop class is used,
 * whether pictures keep within the floor, and whether things can be reached.
 */
#include "kelvora/app/hospital/node/floors/Floor.hpp"
#include "soak/Inspection.hpp"
#include "soak/Survey.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct FurnishingTest : support::HospitalTest {};

TEST_F(FurnishingTest, EveryPropClassStandsOnSomeFloor) {
    open(1);
    std::set<std::string> unused;
    for (const auto& [name, type] : LifeWorld::get().registry().classes()) {
        // The bar wall and the classes whose names begin with S_base are not expected to stand on
        // a floor themselves.
        if (type.kind == NodeKind::StaticNode && name != "S_bar_wall" && !name.starts_with("S_base"))
            unused.insert(name);
    }
    for (int floor = 1; floor <= Floor::kCount; ++floor) {
        rideTo(floor);
        // One appearance on one floor is enough to strike a class off.
        for (const LifeNode* node : game().findAll<LifeNode>()) unused.erase(node->_myInfo.node);
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

TEST_F(FurnishingTest, EverythingInTheLayoutsStandsWithinItsFloor) {
    open(1);
    for (int floor = 1; floor <= Floor::kCount; ++floor) {
        rideTo(floor);
        WorldNode& world = LifeTool::rootNode();
        const Rect extent = world.extent();
        // Brings the boxes from world into floor coordinates, so that the view's scroll position
        // does not affect the comparison with extent.
        const engine::Affine toFloor = world.worldTransform().inverse();
        for (LifeNode* node : world.childrenOf<LifeNode>()) {
            const Rect box = toFloor(node->worldBox());
            // A lamp may hang from above the top of the view.
            EXPECT_TRUE(box.x >= extent.x && box.right() <= extent.right() && box.y < extent.top() &&
                        box.top() > extent.y)
                << node->_myInfo.id << " stands at x " << node->px() << ", y " << node->py() << ", its picture from x "
                << box.x << " to " << box.right() << ", and the floor runs from " << extent.x << " to "
                << extent.right();
        }
    }
}

TEST_F(FurnishingTest, AllThatLiesOnAFreshFloorIsInReach) {
    // Gathers the faults of all shapes and floors, so one failure reports everything at once.
    soak::Findings findings;
    for (const Size shape : support::kShapes) {
        open(1, {.size = shape});
        for (int floor = 1; floor <= Floor::kCount; ++floor) {
            rideTo(floor);
            soak::checkFloor(findings);
            soak::Inspection(game(), findings).checkReach();
        }
    }
    EXPECT_TRUE(findings.faults.empty()) << findings;
}

} // namespace
} // namespace kelvora::hospital
