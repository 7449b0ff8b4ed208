#include "kelvora/app/fracture/node/Hints.hpp"

#include "kelvora/app/fracture/CommonGuide.hpp"

namespace kelvora::fracture {
namespace {

constexpr double kSweepSeconds = 1;
/// Half of it passes before the finger first shows.
constexpr double kPauseSeconds = 3.5;
/// The patient's arm rises and sinks a little with every breath, which is no reason to begin anew.
constexpr double kSameGoal = 20;

} // namespace

Hints::Advice Hints::advice() const {
    Advice first;
    for (const auto& instrument : _instruments) {
        if (!instrument || instrument->isLocked()) continue;
        Advice found{instrument, instrument->isHeld(), instrument->goalPoint()};
        if (found.isHeld) return found;
        if (!first.instrument) first = found;
    }
    return first;
}

void Hints::update(double) {
    const Advice now = advice();
    const bool sameGoal = (now.goal - _shown.goal).length() < kSameGoal;
    if (now.instrument == _shown.instrument && now.isHeld == _shown.isHeld && sameGoal) return;
    _shown = now;
    FractureCommonGuide::stopGuide();
    if (!now.instrument) return;
    if (now.isHeld) return now.instrument->showGoal(*this);
    FractureCommonGuide::finger(*this, now.instrument->gripPoint(), now.goal, kSweepSeconds, kPauseSeconds);
}

} // namespace kelvora::fracture
