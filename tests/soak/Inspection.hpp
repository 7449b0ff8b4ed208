#pragma once

#include "soak/Findings.hpp"
#include "support/HospitalVisit.hpp"

#include <set>

namespace soak {

/// Examines a floor that has been played on. Its yardstick is the same floor built anew from the save: what differs
/// between the two has leaked, has stuck, or was saved wrongly.
class Inspection {
public:
    Inspection(support::Session& game, Findings& findings) : _game(game), _findings(findings), _visit(game) {}

    /// The hospital must be at rest, and is so again afterwards.
    void run();
    /// Every thing that lies on the floor itself can be picked up.
    void checkReach();

private:
    enum class Stimulus { Tap, Item, Role };
    using Probe = std::pair<host::RecordId, Stimulus>;

    /// Those to which the props that have once answered them now give no answer.
    std::vector<Probe> unanswered(const std::vector<Probe>& probes);
    bool answers(const Probe& probe);
    bool answersTap(const host::LifeNode& prop);
    bool takes(const host::LifeNode& prop, host::Movable& sample);
    bool canPickUp(const host::Movable& thing);
    /// The point on the screen, once the view has been moved there.
    engine::Vec2 lookAt(engine::Vec2 floorPoint);

    support::Session& _game;
    Findings& _findings;
    support::HospitalVisit _visit;
    std::set<Probe> _everAnswered;
};

} // namespace soak
