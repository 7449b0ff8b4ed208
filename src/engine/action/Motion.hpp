#pragma once

#include "engine/action/Step.hpp"

namespace engine {

/// Times that differ by less are the same moment: sixty steps of 1/60 s must make a second.
inline constexpr double kInstant = 1e-7;

/// A step that has begun on a node.
class Motion {
public:
    virtual ~Motion() = default;

    /// Shows the state `time` seconds after the beginning. Under a curve that overshoots, `time` may lie before the
    /// beginning or beyond the end.
    virtual void seek(Run& run, double time) = 0;
    /// Shows the final state. It is called once, and nothing after it.
    virtual void finish(Run& run) = 0;
};

/// What a Step is made of.
struct Blueprint {
    double duration = 0;
    std::function<std::unique_ptr<Motion>(Node&)> begin;
    /// Empty for a step that cannot be played backwards.
    std::function<Step()> reverse;
};

inline Step makeStep(Blueprint blueprint) {
    return Step(std::make_shared<const Blueprint>(std::move(blueprint)));
}

/// One started step, as the runner keeps it. A motion that runs foreign code checks `stopped` before it goes on.
struct Run {
    Node* node;
    Step step;
    std::unique_ptr<Motion> motion;
    long ticks = 0;
    bool stopped = false;
};

} // namespace engine
