/*
 * Paints the fifth floor stretch by stretch: the two wall tiles of each, then the pieces that
 * belong to it. The plants of the first stretch are set swaying as they are added. The outline of
 * the floor's edge is a separate table.
 */
#include "kelvora/app/hospital/node/floors/Floor5.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/RD.hpp"
#include "kelvora/app/hospital/node/floors/Scenery.hpp"

namespace kelvora::hospital {

using namespace duredirodoz;

namespace {

constexpr Vec2 kPartition{1880, 131.4};
constexpr Vec2 kPlants[] = {{22, 268}, {268, 272}, {685, 270}, {778, 272}, {900, 268}, {1005, 272}, {1790, 279}};
constexpr Vec2 kAwning{2790, 599.6};
constexpr double kAwningScale = 1 / 0.7;
/// Diners sit between the two.
constexpr Vec2 kTables{4515, 216};
constexpr Vec2 kChairs{4515, 262};

double swaySeconds() {
    // Dividing by 10.0 keeps the fraction: a drawn 7 gives 0.7 seconds.
    return RD::number(5, 10) / 10.0;
}

/// Each plant keeps its own pace, so that they sway out of step.
void sway(Node& plant) {
    plant.cycle({A::skewTo(swaySeconds(), 1, 0), A::skewTo(swaySeconds(), -1, 0)});
}

} // namespace

void Floor5::loadNodes(Node& rootNode) const {
    const Scenery scenery(rootNode, "hospital/5/");

    scenery.stretchTiles(1);
    scenery.standing("background/1/3.png", kPartition);
    // The order of `kPlants` picks the pictures: the first foot gets plant 1, the next plant 2.
    for (int number = 1; const Vec2 foot : kPlants) {
        sway(scenery.upright(D::numbered("background/1/plant/", number++), foot, -9998));
    }

    scenery.stretchTiles(2);
    scenery.piece("background/2/3.png", kAwning, -3899).scale(kAwningScale);

    scenery.stretchTiles(3);
    // Fixed depths, as the feet would give -2160 and -2620. The tables at -2750 are drawn in front
    // of the chairs at -2851.
    scenery.upright("background/3/3.png", kTables, -2750);
    scenery.upright("background/3/4.png", kChairs, -2851);
}

std::vector<Vec2> Floor5::getFloorEdgePos() const {
    return {{7, 20},     {54.4, 167.9}, {173.7, 220}, {720, 215},  {1400, 245}, {1440, 278},
            {1800, 278}, {1830, 122},   {2200, 122},  {2320, 150}, {3270, 150}, {3300, 245},
            {4080, 245}, {4110, 205},   {5620, 218},  {5659, 100}, {5651, 20}};
}

} // namespace kelvora::hospital
