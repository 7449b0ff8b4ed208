/*
 * Keeps the started runs and moves them on by one fixed step per advance. A run ends through its
 * stopped flag, whether it finishes, fails or is stopped by its handle, and the sweep at the end
 * of advance drops it. The list owns the runs, while handles only watch them.
 */
#include "engine/action/ActionRunner.hpp"

#include "engine/action/Motion.hpp"
#include "engine/scene/Director.hpp"

namespace engine {
namespace {

void tick(Run& run, double seconds) {
    const Blueprint& blueprint = run.step.blueprint();
    // The motion begins at the first tick and not in start, so it is given the node as it stands
    // then.
    if (!run.motion) run.motion = blueprint.begin(*run.node);
    // Counting ticks, rather than adding seconds, keeps an endless cycle exact for hours.
    const double time = static_cast<double>(++run.ticks) * seconds;
    if (time + kInstant < blueprint.duration) {
        run.motion->seek(run, time);
    } else {
        run.motion->finish(run);
        run.stopped = true;
    }
}

} // namespace

Action::operator bool() const {
    const auto run = _run.lock();
    return run && !run->stopped;
}

void Action::stop() {
    if (const auto run = _run.lock()) run->stopped = true;
    _run.reset();
}

double Step::duration() const {
    return _blueprint->duration;
}

Step Step::reverse() const {
    if (!_blueprint->reverse) throw std::logic_error("this step cannot be played backwards");
    return _blueprint->reverse();
}

Action Step::at(Node& node) const {
    return node.one(*this);
}

Action ActionRunner::start(Node& node, Step step) {
    return Action(_runs.emplace_back(std::make_shared<Run>(Run{&node, std::move(step)})));
}

// The step must be the same in every call, as tick multiplies it by the whole count of ticks.
void ActionRunner::advance(double seconds) {
    // NOLINTNEXTLINE(modernize-loop-convert): a tick may start runs, which moves the list; they begin next frame.
    for (std::size_t i = 0, count = _runs.size(); i < count; ++i) {
        // This refers to the run itself and not to its place in the list, so it holds when the
        // list grows.
        Run& run = *_runs[i];
        if (run.stopped || !run.node->isRunning()) continue;
        if (!guarded([&] { tick(run, seconds); })) run.stopped = true;
    }
    std::erase_if(_runs, [](const auto& run) { return run->stopped; });
}

} // namespace engine
