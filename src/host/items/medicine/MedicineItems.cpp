/*
 * Adds the six medicine items to the registry it is given; a further class needs its own entry in
 * the list.
 */
#include "host/items/medicine/MedicineItems.hpp"

#include "host/items/medicine/D_equipment.hpp"
#include "host/items/medicine/D_swabbox.hpp"
#include "host/items/medicine/Dressings.hpp"
#include "host/life/NodeRegistry.hpp"

namespace host {

void registerMedicineItems(NodeRegistry& registry) {
    registry.add<D_bandage, D_cartridge_bandaid, D_equipment, D_mask_mouth, D_swab, D_swabbox>();
}

} // namespace host
