#include "host/props/water/Floating.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/N.hpp"

namespace host {
namespace {

/// No bob takes longer.
constexpr double kPeriod = 1.2;

} // namespace

void Floating::start(Node& basin, double lowest, double highest) {
    if (_floatAct) return;
    const auto stir = [&basin, lowest, highest] {
        int index = 0;
        for (Node* child : basin.children()) {
            ++index;
            auto* item = dynamic_cast<DynamicNode*>(child);
            if (!item) continue;
            const double y = basin.toLocal(item->wholeBox().bottomCentre()).y;
            if (y > lowest && y < highest) bob(index, *item);
        }
    };
    _floatAct = basin.cycle({A::fn(stir), A::delay(kPeriod)});
}

void Floating::bob(int index, DynamicNode& item) {
    // A bob that was cut short would leave the item off its place.
    if (!item._moveAct) {
        const double direction = index % 2 == 1 ? 1 : -1;
        const Vec2 way = Vec2{N::random(20, 40) / 10.0, 1} * direction;
        const double seconds = N::random(50, 60) / 100.0;
        item._moveAct = item.line({A::moveBy(seconds, -way), A::moveBy(seconds, way)});
    }
    item.dirtyFadeOut();
}

} // namespace host
