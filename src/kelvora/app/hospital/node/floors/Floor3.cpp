/*
 * Paints the third floor into the world node and gives the outline of its walkable edge.
 * `loadNodes` makes one `Scenery` for the floor's folder and adds the wall tiles first, then the
 * furniture and ornaments at depths that put them in front. It ends by making sure that the root
 * node takes touches. `getFloorEdgePos` works without the scenery, so moving a piece leaves the
 * outline as it is.
 */
#include "kelvora/app/hospital/node/floors/Floor3.hpp"

#include "duredirodoz/D.hpp"
#include "kelvora/app/hospital/node/floors/Scenery.hpp"

namespace kelvora::hospital {

using namespace duredirodoz;

namespace {

constexpr Vec2 kWindChimes[] = {{3450, 716}, {3960, 716}};
constexpr Vec2 kGiraffe{1345, 142.6};
constexpr Vec2 kBlockTower{3055, 187.0};
constexpr Vec2 kTowelStool{4215, 174.2};
constexpr Vec2 kLaundryCorner{5820, 100};
constexpr Vec2 kRainbow{4040, 545};
constexpr double kPaintingScale = 1.08;
constexpr Vec2 kSpinningTops[] = {{2600, 583}, {2720, 583}};

} // namespace

void Floor3::loadNodes(Node& rootNode) const {
    const Scenery scenery(rootNode, "hospital/3/");
    // Pictures count from 1 and positions from 0: `i` = 2 shows picture 3 with its left edge at
    // -90 + 2 * 1024 = 1958.
    for (int i = 0; i < Scenery::kTileCount; ++i) {
        scenery.tile(D::numbered("background/", i + 1), Scenery::tileX(i), -10004);
    }
    for (const Vec2 hook : kWindChimes) scenery.piece("background/bell.png", hook, -10001).anchor(0.5, 1);
    // These three take their depth from their foot, so the giraffe at y 142.6 gets -1426 and is
    // drawn in front of the block tower at -1870.
    scenery.standing("background/9.png", kGiraffe);
    scenery.standing("background/10.png", kBlockTower);
    scenery.standing("background/11.png", kTowelStool);
    scenery.piece("background/7.png", kLaundryCorner, 1).scale(kPaintingScale);
    scenery.piece("background/8.png", kRainbow, -10000).scale(kPaintingScale);
    for (const Vec2 tip : kSpinningTops) scenery.upright("static/top.png", tip, -9000);

    // Binding anew would replace the handlers that the world scrolls by.
    if (!rootNode.isTouchBound()) rootNode.bindTouch();
}

std::vector<Vec2> Floor3::getFloorEdgePos() const {
    return {{18.04, 9.31}, {18.25, 280.03}, {559.75, 274.62}, {745, 240},        {765, 195},     {1270, 195},
            {1285, 134},   {1410, 134},     {1440, 280},      {1760, 280},       {1790, 245},    {2215, 245},
            {2235, 195},   {2500, 195},     {2520, 245},      {3070, 245},       {3095, 178},    {3200, 178},
            {3220, 205},   {4150, 205},     {4170, 162},      {4660, 162},       {4690, 195},    {5200, 195},
            {5230, 240},   {5580, 240},     {5640, 369.58},   {5883.27, 369.58}, {5883.27, 215}, {5451, 18}};
}

} // namespace kelvora::hospital
