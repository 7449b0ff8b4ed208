#pragma once

#include "engine/scene/Node.hpp"

namespace kelvora::DispensaryTools {

// Only a tall screen has room for the banner. Both say whether this one is.

/// Takes the banner down on a screen that is not tall.
bool isLoadAdChannel();
/// Puts the banner up on a screen that is.
bool isLoadAdGoogleBig();

/// How high an item may jump to the height `endY` in its parent. Where the banner's band is reserved it is the room
/// left under the band, which may be negative. `scY` is the item's own vertical scale unless given.
double getItemJumpHeight(const engine::Node& node, double maxHeight = 79, double endY = 0,
                         std::optional<double> scY = {});

} // namespace kelvora::DispensaryTools
