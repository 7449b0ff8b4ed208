/*
 * Hands out the director's generator, so that all callers share one sequence.
 */
#include "duredirodoz/RD.hpp"

#include "engine/scene/Director.hpp"

namespace duredirodoz::RD {

engine::Random& generator() {
    return engine::Director::get().random();
}

} // namespace duredirodoz::RD
