/*
 * Paints the fourth floor from its own table of tile positions and gives the outline of its edge.
 * The door and the balloon follow the tiles, and the balloon is handed on to a lasting animation
 * as soon as it is placed.
 */
#include "kelvora/app/hospital/node/floors/Floor4.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/D.hpp"
#include "kelvora/app/hospital/node/floors/Scenery.hpp"

namespace kelvora::hospital {

using namespace duredirodoz;

namespace {

// The steps shrink from 1024 to 1021, so the even spacing of `Scenery::tileX` does not fit here.
constexpr double kTileX[Scenery::kTileCount] = {0, 1024, 2047, 3070, 4092, 5113};
constexpr double kFirstTileZ = -9994;
constexpr Vec2 kDoor{5800, 390};
/// Its foot gives it the depth -2810.
constexpr Vec2 kBalloon{5905, 281};

} // namespace

void Floor4::loadNodes(Node& rootNode) const {
    const Scenery scenery(rootNode, "hospital/4/");
    for (int i = 0; i < Scenery::kTileCount; ++i) {
        // Depths run from -9994 down to -9999, so where two tiles meet, the left one covers the
        // right one's edge.
        scenery.tile(D::numbered("background/", i + 1), kTileX[i], kFirstTileZ - i);
    }
    scenery.upright("background/7.png", kDoor, -9999);
    actionFn::breathAction(scenery.standing("background/8.png", kBalloon), 1, 0.5);
}

std::vector<Vec2> Floor4::getFloorEdgePos() const {
    return {{20, 20},       {25.83, 59.89}, {362.37, 58.96}, {410, 60},         {420, 125},        {1270, 125},
            {1290, 210},    {1420, 210},    {1440, 254.43},  {1614.88, 254.43}, {1614.88, 254.43}, {1614.88, 254.43},
            {1790, 254.43}, {1810, 150},    {2310, 150},     {2330, 225},       {2745, 225},       {2765, 215},
            {4110, 215},    {4130, 125},    {4515, 125},     {4535, 185},       {5120, 185},       {5140, 165},
            {5490, 165},    {5520, 250},    {5680, 250},     {5700, 383.17},    {5860.17, 383.17}, {5860.17, 26.41}};
}

} // namespace kelvora::hospital
