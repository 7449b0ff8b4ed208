/*
 * Adds the film, the beaker and the test tube to the registry it is given.
 */
#include "host/items/medical/MedicalItems.hpp"

#include "host/items/medical/D_ct_film.hpp"
#include "host/items/medical/LabGlass.hpp"
#include "host/life/NodeRegistry.hpp"

namespace host {

void registerMedicalItems(NodeRegistry& registry) {
    registry.add<D_beaker, D_ct_film, D_testtube>();
}

} // namespace host
