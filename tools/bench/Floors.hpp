#pragma once

#include <functional>
#include <string>

namespace bench {

std::string floorName(int floor);

/// Moves the view from the left end of the floor to the right and back, as fast as a brisk finger. `frame` is called
/// at each place.
void scrollAlongFloor(const std::function<void()>& frame);

} // namespace bench
