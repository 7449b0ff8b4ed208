/*
 * Makes the kitchen's props known to the node registry. Types that belong together, such as a
 * machine and its door, are added in one call. The conveyor's control box and carriers are not
 * added here, since the belt loads them by type.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_belt.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_plate.hpp"
#include "kelvora/app/hospital/node/kitchen/S_disinfect_door.hpp"
#include "kelvora/app/hospital/node/kitchen/S_microwave.hpp"
#include "kelvora/app/hospital/node/kitchen/S_microwave_door.hpp"
#include "kelvora/app/hospital/node/kitchen/S_oven.hpp"
#include "kelvora/app/hospital/node/kitchen/S_refrigerator4_1.hpp"
#include "kelvora/app/hospital/node/kitchen/S_refrigerator_door4_1.hpp"
#include "kelvora/app/hospital/node/kitchen/S_sterilizer.hpp"
#include "kelvora/app/hospital/node/kitchen/S_sterilizer_door.hpp"

namespace kelvora::hospital {

void registerKitchen(NodeRegistry& registry) {
    registry.add<S_conveyor_belt, S_conveyor_plate>();
    registry.add<S_microwave, S_microwave_door>();
    registry.add<S_oven>();
    // The key is spelled out instead of being left to the class: asking for S_disinfect_door gives
    // an S_oven_door.
    registry.addAs<S_oven_door>("S_disinfect_door");
    registry.add<S_refrigerator4_1, S_refrigerator_door4_1>();
    registry.add<S_sterilizer, S_sterilizer_door>();
}

} // namespace kelvora::hospital
