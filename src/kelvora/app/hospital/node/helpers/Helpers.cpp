#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/helpers/S_column.hpp"
#include "kelvora/app/hospital/node/helpers/S_normal.hpp"

namespace kelvora::hospital {

void registerHelpers(host::NodeRegistry& registry) {
    registry.add<S_column, S_normal>();
}

} // namespace kelvora::hospital
