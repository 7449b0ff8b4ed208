#pragma once

#include "engine/action/Steps.hpp"

namespace duredirodoz {

using namespace engine;

/// Action-step lists: the engine's builders and curves, under the framework's name.
namespace A {

using namespace engine::steps;

/// One step of the fixed clock: the delay of a cycle that polls once a frame.
inline constexpr double kFrame = 1.0 / 60;

/// A step is its own action object.
inline Step one(Step step) {
    return step;
}

inline Step reverse(const Step& step) {
    return step.reverse();
}

inline void removeAction(Action& action) {
    action.stop();
}

} // namespace A
} // namespace duredirodoz
