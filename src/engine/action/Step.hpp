#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;
struct Blueprint;
struct Run;

using Callback = std::function<void()>;

/// A handle to a started step. It reads as false once the action has ended or been stopped, and dropping it leaves
/// the action running.
class Action {
public:
    Action() = default;
    explicit Action(std::weak_ptr<Run> run) : _run(std::move(run)) {}

    explicit operator bool() const;

    /// Leaves the node as it is at this moment; calls not yet reached never run. Harmless on an ended action.
    void stop();

    /// Stops the held action and holds `next` instead.
    void replace(Action next) {
        stop();
        *this = std::move(next);
    }

private:
    std::weak_ptr<Run> _run;
};

/// The description of a timed change. It is an immutable value: one step can be started any number of times, on any
/// node, and stand in any number of lists. The builders are in Steps.hpp.
class Step {
public:
    explicit Step(std::shared_ptr<const Blueprint> blueprint) : _blueprint(std::move(blueprint)) {}

    /// In seconds; infinite for an endless cycle.
    double duration() const;

    /// The step played backwards. Throws for a step that has no reverse, such as a move to a point.
    Step reverse() const;

    /// Starts the step on the node.
    Action at(Node& node) const;

    const Blueprint& blueprint() const { return *_blueprint; }

private:
    std::shared_ptr<const Blueprint> _blueprint;
};

using Steps = std::vector<Step>;

} // namespace engine
