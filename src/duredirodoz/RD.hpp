#pragma once

#include "engine/base/Random.hpp"

namespace duredirodoz::RD {

/// The game's one generator.
engine::Random& generator();

/// A random whole number between the bounds, both included.
inline int number(int low, int high) {
    return generator().integer(low, high);
}

} // namespace duredirodoz::RD
