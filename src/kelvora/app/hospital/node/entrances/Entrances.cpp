#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/entrances/S_entranceTip.hpp"

namespace kelvora::hospital {

void registerEntrances(host::NodeRegistry& registry) {
    registry.add<S_entranceTip>();
}

} // namespace kelvora::hospital
