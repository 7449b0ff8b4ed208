/*
 * Checks the floors as they are built: wall tiles without gaps, a clock that shows the device's
 * time, and outlines that hold the places where things must stand. The first two draw a floor into
 * a bare scene through draw; the outline test asks makeFloor for its numbers and needs no running
 * game.
 */
#include "kelvora/app/hospital/node/floors/Floor.hpp"

#include "engine/scene/Director.hpp"
#include "support/GameTest.hpp"

namespace kelvora::hospital {
namespace {

using namespace engine;

class FloorTest : public support::GameTest {
protected:
    void draw(int floor) { makeFloor(floor)->loadNodes(start({.firstScene = ""}).scene()); }
};

TEST_F(FloorTest, WallTilesCoverAllThatTheViewCanScrollTo) {
    for (int floor = 1; floor <= Floor::kCount; ++floor) {
        SCOPED_TRACE(floor);
        draw(floor);
        double covered = 0;
        std::vector<Rect> tiles;
        for (const Node* piece : game().scene().children()) {
            // A wall tile is recognised by its box alone: it starts below 0 and reaches above 744.
            if (piece->box().y < 0 && piece->box().top() > 744) tiles.push_back(piece->box());
        }
        // The sweep below goes from left to right, and children need not come in that order.
        std::ranges::sort(tiles, {}, &Rect::x);
        for (const Rect& tile : tiles) {
            EXPECT_LE(tile.x, covered);
            // Taking off 2 demands an overlap: after a tile that ends at 500, the next must start
            // at 498 or before. The first must start at 0 or before.
            covered = tile.right() - 2;
        }
        EXPECT_GE(covered, makeFloor(floor)->width());
    }
}

TEST_F(FloorTest, TheClockFollowsTheDevicesTime) {
    draw(1);
    const struct {
        TimeOfDay time;
        double hourHand, minuteHand;
    } cases[] = {{{3, 30}, 105, 180}, {{12, 0}, 0, 0}, {{23, 59}, 359.5, 354}, {{0, 0}, 0, 0}};
    // The hour hand moves on with the minutes: 3:30 is 3 * 30 + 30 * 0.5 = 105 degrees, and 23:59
    // is 11 * 30 + 29.5 = 359.5.
    for (const auto& [time, hourHand, minuteHand] : cases) {
        // Captured by value, as the function stays in the Director after this round of the loop.
        Director::get().localTime = [now = time] { return now; };
        game().wait(1.1);
        EXPECT_NEAR(game().findPicture("clock/4.png")->rotate(), hourHand, 1e-9);
        EXPECT_NEAR(game().findPicture("clock/5.png")->rotate(), minuteHand, 1e-9);
    }
}

TEST(FloorEdgeTest, OutlinesHoldTheLiftsDoorstepAndThePatientsPlaces) {
    const struct {
        int floor;
        std::size_t points;
        std::vector<Vec2> places;
    } cases[] = {{1, 31, {{700, 80}, {2250, 90}, {3400, 200}, {4700, 200}}},
                 {2, 22, {{500, 90}, {2000, 70}, {3800, 200}}},
                 {3, 30, {}},
                 {4, 30, {{2680, 220}}},
                 {5, 17, {}}};
    for (const auto& [floor, points, places] : cases) {
        SCOPED_TRACE(floor);
        const std::vector<Vec2> edge = makeFloor(floor)->getFloorEdgePos();
        EXPECT_EQ(edge.size(), points);
        // One point, the same for all five floors, since the lift stops at the same place on each.
        EXPECT_TRUE(polygonContains(edge, {1560, 230}));
        for (const Vec2 place : places) EXPECT_TRUE(polygonContains(edge, place)) << place.x;
        EXPECT_LT(std::ranges::max(edge, {}, &Vec2::x).x, makeFloor(floor)->width());
    }
}

} // namespace
} // namespace kelvora::hospital
