/*
 * Registers the four building props with the node registry in a single call; a new prop of this
 * family has to join the type list.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/building/S_ambulance.hpp"
#include "kelvora/app/hospital/node/building/S_elevator.hpp"
#include "kelvora/app/hospital/node/building/S_elevatorButton.hpp"
#include "kelvora/app/hospital/node/building/S_topChair.hpp"

namespace kelvora::hospital {

void registerBuilding(host::NodeRegistry& registry) {
    registry.add<S_ambulance, S_elevator, S_elevatorButton, S_topChair>();
}

} // namespace kelvora::hospital
