/*
 * Adds the bath classes to the registry; D_wiper's declaration arrives through D_paper.hpp, which
 * derives from it.
 */
#include "host/items/bath/BathItems.hpp"

#include "host/items/bath/D_bathThing.hpp"
#include "host/items/bath/D_paper.hpp"
#include "host/life/NodeRegistry.hpp"

namespace host {

void registerBathItems(NodeRegistry& registry) {
    registry.add<D_bathThing, D_paper, D_wiper>();
}

} // namespace host
