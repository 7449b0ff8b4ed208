#pragma once

#include "duredirodoz/V.hpp"

namespace host {

/// The middle of the column of screen controls at the right edge.
inline double getButtonX_Right() {
    return duredirodoz::V.w - 72;
}

} // namespace host
