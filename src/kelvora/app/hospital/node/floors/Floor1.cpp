/*
 * Draws the first floor's wall, its fixed pieces and the clock, and gives the outline on which
 * things can stand. Depth is set by the z values alone, with the wall tiles at -10004 as the
 * reference for what lies in front or behind.
 */
#include "kelvora/app/hospital/node/floors/Floor1.hpp"

#include "duredirodoz/D.hpp"
#include "kelvora/app/hospital/node/floors/Scenery.hpp"
#include "kelvora/app/hospital/node/floors/WallClock.hpp"

namespace kelvora::hospital {

using namespace duredirodoz;

namespace {

constexpr double kFirstTileX = -30;
constexpr double kWallScale = 1.005;
constexpr Vec2 kHospitalSign{1210, 670};
constexpr Vec2 kCarWash{1086, 494};
constexpr Vec2 kColumn{1300, 169.9};
constexpr Vec2 kClock{1985, 618};
/// The wall has a niche here, through which the back of the cabinet shows.
constexpr Vec2 kWallCabinet{2560, 465};

} // namespace

void Floor1::loadNodes(Node& rootNode) const {
    const Scenery scenery(rootNode, "hospital/1/");
    for (int i = 0; i < Scenery::kTileCount; ++i) {
        // Pictures are numbered from 1, tile positions from 0.
        scenery.tile(D::numbered("background/", i + 1), Scenery::tileX(i, kFirstTileX), -10004).scale(kWallScale);
    }
    // Uses the tiles' scale, so that the piece keeps its proportion to the wall.
    scenery.piece("background/7.png", kHospitalSign, -9000).scale(kWallScale);
    scenery.piece("background/2_1.png", kCarWash, -10003).scale(kWallScale);
    scenery.upright("background/column.png", kColumn, -1699);
    scenery.piece("background/shadow.png", kColumn, -9900);

    make<WallClock>().to(rootNode, -9949).p(kClock);

    scenery.upright("static/cabinet2.png", kWallCabinet, -9900);
    // Both cabinet pictures share one point. This one lies behind the tiles, the other in front of
    // them.
    scenery.upright("static/cabinet2_1.png", kWallCabinet, -15002);
}

std::vector<Vec2> Floor1::getFloorEdgePos() const {
    // Runs up the left side, along the back with its steps around the furniture, and down to
    // (5590, 0). The bottom edge is the closing line back to (0, 0).
    return {{0, 0},      {15.62, 88.74}, {283.43, 82.61}, {875, 88},   {905, 200},     {955, 200},     {975, 120},
            {1215, 120}, {1245, 158},    {1350, 158},     {1420, 265}, {1440, 281.85}, {1700, 281.85}, {1745, 160},
            {2060, 160}, {2080, 245},    {2350, 245},     {2370, 130}, {2870, 130},    {2890, 245},    {3470, 245},
            {3485, 230}, {4130, 230},    {4150, 210},     {4790, 210}, {4810, 245},    {5130, 245},    {5150, 235},
            {5560, 235}, {5590, 200},    {5590, 0}};
}

} // namespace kelvora::hospital
