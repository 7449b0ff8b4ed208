#pragma once

#include "engine/base/Geometry.hpp"

#include <string_view>

namespace engine {

/// Reads "1280x720". Throws, with one line for the user, for anything that is not the size of a possible window.
Size parseWindowSize(std::string_view text);

} // namespace engine
