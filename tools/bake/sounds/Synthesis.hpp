#pragma once

#include "Recipe.hpp"
#include "Signal.hpp"

#include <random>

namespace bake::sounds {

/// Makes any layer but one of notes, at no particular loudness. A layer without a length fills `loop` seconds and
/// runs a little over, so that its end melts into its start when the loop is closed.
Signal synthesise(const Layer& layer, double loop, std::mt19937& random);

} // namespace bake::sounds
