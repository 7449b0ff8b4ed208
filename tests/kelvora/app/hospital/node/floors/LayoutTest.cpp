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
            EXPECT_LT((LifeTool::getFloorPoint(*node) - node->_position).length(), 0.01)
                << node->_myInfo.id << " on floor " << floor;
        }
    }
}

} // namespace
} // namespace kelvora::hospital
