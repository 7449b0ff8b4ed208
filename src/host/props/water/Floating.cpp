/*
 * Runs a repeating cycle on a basin that hands each item and role in it to a callback, usually one
 * that calls `bob`. The cycle belongs to the basin and is held in `_floatAct`, while each bob
 * belongs to its own node, so stopping the first leaves the second to finish.
 */
#include "host/props/water/Floating.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/N.hpp"

namespace host {
namespace {

/// No bob takes longer.
constexpr double kPeriod = 1.2;

} // namespace

void forEachLying(Node& basin, const std::function<void(int, Movable&)>& visit) {
    int index = 0;
    for (Node* child : basin.children()) {
        // Counted before the cast, so other children use up numbers too: an item behind one plain
        // sprite gets 2.
        ++index;
        if (auto* node = dynamic_cast<Movable*>(child)) visit(index, *node);
    }
}

void Floating::start(Node& basin, std::function<void(int, Movable&)> stir) {
    if (_floatAct) return;
    _floatAct =
        basin.cycle({A::fn([&basin, stir = std::move(stir)] { forEachLying(basin, stir); }), A::delay(kPeriod)});
}

void Floating::start(Node& basin, double lowest, double highest, Overlap overlap) {
    start(basin, [&basin, lowest, highest, overlap](int index, Movable& node) {
        const double y = basin.toLocal(node.getCascadeBoundingBox().bottomCentre()).y;
        if (node.isItem() && y > lowest && y < highest) bob(index, node, kReach, overlap);
    });
}

void Floating::bob(int index, Movable& node, double reach, Overlap overlap) {
    // The bob under way is left to end, never cut short, which would leave the node off its place.
    if (overlap == Overlap::Add || !node._moveAct) {
        const double direction = index % 2 == 1 ? 1 : -1;
        // For index 1, a reach of 2 and a draw of 30, this is (3, 1): the node moves by (-3, -1)
        // and then back.
        const Vec2 way = Vec2{reach * N::random(20, 40) / 20, 1} * direction;
        // Two legs of at most 0.6 seconds fill no more than `kPeriod`, so a bob can end before the
        // next is due.
        const double seconds = N::random(50, 60) / 100.0;
        node._moveAct = node.line({A::moveBy(seconds, -way), A::moveBy(seconds, way)});
    }
    if (DynamicNode* item = node.asItem()) item->dirtyFadeOut();
}

} // namespace host
