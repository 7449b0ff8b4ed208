/*
 * Gathers the item classes into one registry, so that a single call makes them all known. Groups
 * with a folder of their own bring their own registering function, while the few classes that lie
 * directly in the items folder are added here by type. A new kind has to be added to one of these
 * lists.
 */
#include "host/items/Items.hpp"

#include "host/items/D_clothes.hpp"
#include "host/items/D_coin.hpp"
#include "host/items/D_cup.hpp"
#include "host/items/D_key.hpp"
#include "host/items/D_toy.hpp"
#include "host/items/bath/BathItems.hpp"
#include "host/items/food/FoodItems.hpp"
#include "host/items/household/HouseholdItems.hpp"
#include "host/items/medical/MedicalItems.hpp"
#include "host/items/medicine/MedicineItems.hpp"
#include "host/items/photos/D_photo.hpp"
#include "host/items/vehicles/Vehicles.hpp"
#include "host/life/NodeRegistry.hpp"

namespace host {

void registerItems(NodeRegistry& registry) {
    registerHouseholdItems(registry);
    registerMedicineItems(registry);
    registerBathItems(registry);
    registerPhotos(registry);
    registerVehicles(registry);
    registry.add<D_coin, D_cup, D_key, D_toy>();
    registry.add<D_clothes>();
    registerFood(registry);
    registerMedicalItems(registry);
}

} // namespace host
