/*
 * Adds the household classes to the registry in two calls: first the four with headers of their
 * own, then the six simple ones that share Things.hpp.
 */
#include "host/items/household/HouseholdItems.hpp"

#include "host/items/household/D_book.hpp"
#include "host/items/household/D_medicalbox.hpp"
#include "host/items/household/D_packingbag.hpp"
#include "host/items/household/D_pet.hpp"
#include "host/items/household/Things.hpp"
#include "host/life/NodeRegistry.hpp"

namespace host {

void registerHouseholdItems(NodeRegistry& registry) {
    registry.add<D_book, D_medicalbox, D_packingbag, D_pet>();
    registry.add<D_baseball_bat, D_drumstick, D_hat, D_kitchenware, D_seasoning, D_trophy>();
}

} // namespace host
