#pragma once

#include "soak/Findings.hpp"
#include "support/HospitalVisit.hpp"

#include <optional>
#include <set>

namespace soak {

/// Examines a floor that has been played on. Its yardstick is the same floor built anew from the save: what differs
/// between the two has leaked, has stuck, or was saved wrongly.
class Inspection {
public:
    Inspection(support::Session& game, Findings& findings) : _game(game), _findings(findings), _visit(game) {}

    /// The hospital must be at rest, and is so again afterwards.
    void run();
    /// Every thing on the floor or in a prop can be picked up, if need be after opening what it is in.
    void checkReach();

private:
    enum class Stimulus { Tap, Item, Role };
    using Probe = std::pair<host::RecordId, Stimulus>;

    /// Those to which the props that have once answered them now give no answer.
    std::vector<Probe> unanswered(const std::vector<Probe>& probes);
    /// Empty when that cannot be told now, since things that can be carried off lie in front of the prop.
    std::optional<bool> answers(const Probe& probe);
    std::optional<bool> answersTap(const host::LifeNode& prop);
    bool takes(const host::LifeNode& prop, host::Movable& sample);
    bool canGetAt(const engine::Ref<host::Movable>& thing);
    /// Taps or pulls it somewhere, which sooner or later opens the right door or drawer.
    void fiddleWith(const host::LifeNode& furniture, bool clearTheWay);
    void letGo();
    /// The point on the screen, once the view has been moved there.
    engine::Vec2 lookAt(engine::Vec2 floorPoint);

    support::Session& _game;
    Findings& _findings;
    support::HospitalVisit _visit;
    engine::Random _random{1};
    std::set<Probe> _everAnswered;
};

} // namespace soak
