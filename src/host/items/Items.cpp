#include "host/items/Items.hpp"

#include "host/items/D_clothes.hpp"
#include "host/life/NodeRegistry.hpp"

namespace host {

void registerItems(NodeRegistry& registry) {
    registry.add<D_clothes>();
}

} // namespace host
