#pragma once

#include "host/life/LifeTool.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "soak/Findings.hpp"

/// Looks at the running game, and changes nothing in it.
namespace soak {

bool isInHospital();
/// In the hospital, with no popup, ride, guide or change of scene under way.
bool isAtRest();
bool worldTakesTouches();
/// Whether a touch on the prop may end the stay on this floor.
bool leadsAway(const host::LifeNode& prop);

/// The points of the node at which a finger can get to it, as far as that can be told without touching: items and roles
/// in front of it do not count, since they can be carried off. In floor space, those behind the fewest props first.
struct Grip {
    engine::Vec2 point;
    /// Those in front, which may or may not take the finger.
    int props;
    int things;
};
std::vector<Grip> gripsOn(const host::LifeNode& node);

/// The names of the roles in the saved world, each as often as it is there.
std::vector<std::string> savedRoles();
/// Holds at every moment: all of `roles` are saved once each, and every record leads up to a floor.
void checkRecords(const std::vector<std::string>& roles, Findings& findings);
/// Holds at rest: the floor's nodes and its records agree, and nothing hangs in the hand or outside the view.
void checkFloor(Findings& findings);

} // namespace soak
