/*
 * Draws the second floor as three stretches, each with its tiles and an end wall, and gives the
 * outline of its standing area.
 */
#include "kelvora/app/hospital/node/floors/Floor2.hpp"

#include "duredirodoz/D.hpp"
#include "kelvora/app/hospital/node/floors/Scenery.hpp"

namespace kelvora::hospital {

using namespace duredirodoz;

namespace {

/// The wall that ends each stretch of the floor.
struct Wall {
    // Picks the tiles and also the picture folder: 2 leads to `background/2/wall.png`.
    int stretch;
    Vec2 foot;
    double z;
};
constexpr Wall kWalls[] = {{1, {1390, 235}, -4999}, {2, {3450, 235}, -4999}, {3, {5630, 235}, -5000}};

} // namespace

void Floor2::loadNodes(Node& rootNode) const {
    const Scenery scenery(rootNode, "hospital/2/");
    for (const Wall& wall : kWalls) {
        scenery.stretchTiles(wall.stretch);
        scenery.upright("background/" + std::to_string(wall.stretch) + "/wall.png", wall.foot, wall.z);
    }
}

std::vector<Vec2> Floor2::getFloorEdgePos() const {
    // Starts at x 200, not 0, and ends at (5450, 20), so the closing edge runs level along y 20.
    return {{200, 20},   {251.2, 100}, {853.5, 100}, {1010, 100}, {1030, 210}, {1370, 210}, {1420, 235}, {2110, 235},
            {2135, 140}, {2820, 140},  {2840, 180},  {3020, 180}, {3040, 155}, {3430, 155}, {3490, 212}, {3895, 212},
            {3915, 140}, {4660, 140},  {4680, 90},   {5270, 90},  {5450, 180}, {5450, 20}};
}

} // namespace kelvora::hospital
