/*
 * Hands the node registry an empty list of furniture classes.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"

namespace kelvora::hospital {

void registerFurniture(host::NodeRegistry& registry) {
    registry.add<>();
}

} // namespace kelvora::hospital
