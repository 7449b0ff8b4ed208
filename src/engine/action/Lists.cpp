// The steps that are made of other steps.
#include "engine/action/Motion.hpp"
#include "engine/action/Steps.hpp"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace engine::steps {
namespace {

// Serves as an endless duration, as an endless count, and as a time that lies past every finite
// end.
constexpr double kEndless = std::numeric_limits<double>::infinity();

using SharedSteps = std::shared_ptr<const Steps>;

// Plays its steps in turn with one motion alive at a time. A step begins only when the one before
// has finished, so it starts from the state which that one left.
class Line final : public Motion {
public:
    explicit Line(SharedSteps steps) : _steps(std::move(steps)) {}

    void seek(Run& run, double time) override {
        // One call may finish several steps. With steps of 0.01, 0.01 and 0.05 s, a first seek to
        // 0.0167 finishes the first and shows the second at 0.0067. A finished step may have run a
        // callback that stopped the run, hence the check on each round.
        for (; _next < _steps->size() && !run.stopped; ++_next) {
            const Blueprint& step = (*_steps)[_next].blueprint();
            if (!_current) _current = step.begin(*run.node);
            // Finished steps are not revisited: if a curve turns time back, the current step is
            // sought before its own beginning.
            if (time + kInstant < _began + step.duration) return _current->seek(run, time - _began);
            std::exchange(_current, nullptr)->finish(run);
            _began += step.duration;
        }
    }
    void finish(Run& run) override { seek(run, kEndless); }

private:
    SharedSteps _steps;
    std::unique_ptr<Motion> _current;
    std::size_t _next = 0;
    double _began = 0;
};

// Begins all its members at once, on the same state of the node, and plays them side by side.
class Union final : public Motion {
public:
    Union(const Steps& steps, double duration, Node& node) {
        for (const Step& step : steps) {
            // The longest members end with the union alone, so that they follow a curve that overshoots.
            const bool longest = step.duration() + kInstant >= duration;
            _members.push_back({step.blueprint().begin(node), longest ? kEndless : step.duration()});
        }
    }

    void seek(Run& run, double time) override {
        for (auto& [motion, end] : _members) {
            if (!motion || run.stopped) continue;
            // A finished member is left null, so it is neither sought nor finished again.
            time + kInstant < end ? motion->seek(run, time) : std::exchange(motion, nullptr)->finish(run);
        }
    }
    void finish(Run& run) override { seek(run, kEndless); }

private:
    struct Member {
        std::unique_ptr<Motion> motion;
        double end;
    };
    std::vector<Member> _members;
};

// Plays a step over and over, with a fresh motion for each round, so that every round begins from
// the node's state at that moment.
class Cycle final : public Motion {
public:
    Cycle(Step round, double count) : _round(std::move(round)), _count(count) {}

    void seek(Run& run, double time) override {
        const double length = _round.duration();
        // Rounds of no length run one to a step, or an endless cycle would never return; so do rounds shorter than an
        // instant, which would otherwise run by the million to fill a step.
        if (length < kInstant) {
            if (_done < _count) finishRound(run);
            return;
        }
        // A round begins only when there is time left for it: a cycle of one step fires once in every step.
        while (_done < _count && !run.stopped && time > began() + kInstant) {
            // With rounds of 0.5 s, a time of 1.2 finishes two rounds and shows the third at 0.2.
            // At exactly 1.0 the third has not begun.
            if (time + kInstant < began() + length) return current(run).seek(run, time - began());
            finishRound(run);
        }
    }
    // With an endless count this would loop until the run is stopped, but the cycle's infinite
    // duration keeps its end from being reached.
    void finish(Run& run) override {
        while (_done < _count && !run.stopped) finishRound(run);
    }

private:
    // Multiplying avoids the drift of a running sum. The test for 0 is needed for a round of
    // infinite length, as 0 times infinity is NaN.
    double began() const { return _done > 0 ? _done * _round.duration() : 0; }

    Motion& current(Run& run) {
        if (!_current) _current = _round.blueprint().begin(*run.node);
        return *_current;
    }
    void finishRound(Run& run) {
        current(run).finish(run);
        _current.reset();
        ++_done;
    }

    Step _round;
    double _count;
    // A double, like the count, so that it can be compared with infinity.
    double _done = 0;
    std::unique_ptr<Motion> _current;
};

class Eased final : public Motion {
public:
    Eased(Curve curve, const Step& step, Node& node)
        : _curve(curve), _duration(step.duration()), _inner(step.blueprint().begin(node)) {}

    void seek(Run& run, double time) override {
        // Progress is clamped before the curve and not after it, so an overshoot reaches the inner
        // motion: 1.1 on a step of 2 s seeks 2.2. The division relies on easing, which lets no
        // step of zero length through.
        _inner->seek(run, _curve(std::clamp(time / _duration, 0.0, 1.0)) * _duration);
    }
    // The end goes past the curve, so the final state is exact whatever the curve returns at 1.
    void finish(Run& run) override { _inner->finish(run); }

private:
    Curve _curve;
    double _duration;
    std::unique_ptr<Motion> _inner;
};

// Throws if one of the steps has no reverse. As line and union_ call it only from their own
// reverse, such lists can still be built and played forwards.
Steps reversed(const Steps& steps) {
    Steps backwards;
    std::transform(steps.rbegin(), steps.rend(), std::back_inserter(backwards), std::mem_fn(&Step::reverse));
    return backwards;
}

Step repeat(const Step& round, double count) {
    // A count of 0 or less gives 0 without multiplying, which for an endless round would yield
    // NaN.
    const double duration = count == kEndless ? kEndless : count > 0 ? count * round.duration() : 0;
    return makeStep({duration, [=](Node&) { return std::make_unique<Cycle>(round, count); },
                     [=] { return repeat(round.reverse(), count); }});
}

} // namespace

Step line(Steps steps) {
    double duration = 0;
    for (const Step& step : steps) duration += step.duration();
    // The steps are shared by every run of this line; only the position in them belongs to the
    // single Line.
    const auto shared = std::make_shared<const Steps>(std::move(steps));
    return makeStep({duration, [shared](Node&) { return std::make_unique<Line>(shared); },
                     [shared] { return line(reversed(*shared)); }});
}

Step union_(Steps steps) {
    double duration = 0;
    for (const Step& step : steps) duration = std::max(duration, step.duration());
    const auto shared = std::make_shared<const Steps>(std::move(steps));
    return makeStep({duration, [=](Node& node) { return std::make_unique<Union>(*shared, duration, node); },
                     [shared] { return union_(reversed(*shared)); }});
}

Step cycle(Steps steps) {
    return repeat(line(std::move(steps)), kEndless);
}

Step cycle(Steps steps, double count) {
    // Cycle would otherwise play a begun fraction as a whole round: 2.4 would finish three rounds,
    // where rounding gives two.
    return repeat(line(std::move(steps)), std::round(count));
}

Step easing(Curve curve, Step step) {
    // Neither kind has a usable progress: a zero length would divide by zero, and an endless one
    // would stay at 0.
    if (step.duration() <= 0 || step.duration() == kEndless) return step;
    // No reverse is given, so an eased step throws when asked for one, and so does a list that
    // holds it.
    return makeStep({step.duration(), [=](Node& node) { return std::make_unique<Eased>(curve, step, node); }});
}

} // namespace engine::steps
