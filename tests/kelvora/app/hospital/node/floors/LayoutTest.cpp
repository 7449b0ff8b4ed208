/*
 * Checks where things lie in a fresh game and what a finger meets there. One test rides through
 * all floors and compares each loose thing with the place the floor would give it. The other puts
 * a plate with food behind the rocking horse and probes the food with a grid of touches.
 */
#include "host/life/Picking.hpp"
#include "kelvora/app/hospital/node/fixtures/leisure/S_horse.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

struct LayoutTest : support::HospitalTest {};

TEST_F(LayoutTest, WhatAFreshGameLeavesOnAFloorIsInsideItsEdgeAndInSight) {
    open(1);
    for (int floor = 1; floor <= 5; ++floor) {
        rideTo(floor);
        for (const Movable* node : game().findAll<Movable>()) {
            if (!isOnFloor(*node)) continue;
            // getFloorPoint gives the place where the floor would have the node; if that is where
            // it already lies, no correction is needed.
            EXPECT_LT((LifeTool::getFloorPoint(*node) - node->_position).length(), 0.01)
                << node->_myInfo.id << " on floor " << floor;
        }
    }
}

TEST_F(LayoutTest, FoodOnAPlateBehindAPropIsTouchedWhereTheFoodShowsThrough) {
    open(5);
    constexpr int kAcross = 7;
    // Lower than the rocking horse, whose box takes a finger where it is not painted, unless something shows there.
    for (const Vec2 point : {Vec2{195, 29}, {60, 25}, {122, 30}, {230, 40}}) {
        Movable& plate = spawn({"D_plate", {}, {{"D_food", {{"position", Vec2{28, 8}}}}}});
        carry(plate, prop<S_horse>(), point);
        const auto& horse = *game().find<S_horse>();
        const Movable& food = *plate.childrenOf<Movable>().front();
        const Rect box = food.worldBox();
        for (int cell = 0; cell < kAcross * kAcross; ++cell) {
            const int column = cell % kAcross;
            const int row = cell / kAcross;
            // Aims at the middle of each cell of a 7 by 7 grid: cell 10 is column 3 in row 1, half
            // way across the box and 1.5 / 7 of its height up.
            const Vec2 spot{box.x + box.w * (column + 0.5) / kAcross, box.y + box.h * (row + 0.5) / kAcross};
            // Only spots count where the food is painted and the horse in front is not.
            if (horse.isPaintedAt(spot) || !food.isPaintedAt(spot)) continue;
            const auto under = nodesUnderFinger(LifeTool::rootNode(), spot);
            EXPECT_TRUE(!under.empty() && under.front()->isWithin(plate)) << point.x << ", " << point.y;
        }
        // Cleared away, so that the next plate does not lie among the earlier ones.
        plate.remove();
    }
}

} // namespace
} // namespace kelvora::hospital
