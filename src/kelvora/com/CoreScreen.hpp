#pragma once

#include "duredirodoz/V.hpp"
#include "duredirodoz/tool/Placement.hpp"

namespace kelvora {

/// Where a point of the 960 x 540 core lies on the extended screen.
inline engine::Vec2 fromCore(engine::Vec2 point) {
    return point + engine::Vec2{duredirodoz::X_OFFSET, duredirodoz::Y_OFFSET};
}

/// The screen point nearest to `point` within a box of the core.
inline engine::Vec2 limitToCoreBox(engine::Vec2 point, const engine::Rect& coreBox) {
    const engine::Rect box{fromCore({coreBox.x, coreBox.y}), coreBox.size()};
    duredirodoz::Tool::limitNodePos(point, box.x, box.right(), box.y, box.top());
    return point;
}

} // namespace kelvora
