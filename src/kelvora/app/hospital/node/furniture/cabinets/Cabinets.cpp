/*
 * Registers the hospital's cabinets, drawers and their doors with the node registry, in several
 * calls that each take a list of classes. A new class needs its header included above and a place
 * in one of the lists.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet3door.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet_door.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet_grid.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinetdrawer.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_chest.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_dessert_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_dessert_door.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_disinfection_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_drawer.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_floor1cabinet3.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_glassdoor.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_hospital_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet2.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet_door.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_roller_blind.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_safeBox.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_snackFridge.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_toothcabinet.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_toothdoor.hpp"

namespace kelvora::hospital {

void registerCabinets(NodeRegistry& registry) {
    // `S_cabinet_grid` supplies the compartments of `S_cabinet`, and `S_cabinet_door` looks for an
    // `S_snackFridge` as its holder, so these belong together.
    registry.add<S_cabinet, S_cabinet_grid, S_snackFridge, S_cabinet_door, S_dessert_cabinet, S_dessert_door>();
    // `S_cabinet3door` passes drops to the floor's `S_toothcabinet` or, without one, to its
    // `S_floor1cabinet3`. Both derive from `S_baseCupboard`, which cannot stand in a list itself
    // because its `judgeShelves` is pure virtual.
    registry.add<S_floor1cabinet3, S_glassdoor, S_toothcabinet, S_cabinet3door, S_safeBox, S_toothdoor>();
    registry.add<S_chest, S_cabinetdrawer, S_drawer>();
    registry.add<S_disinfection_cabinet, S_hospital_cabinet, S_right_cabinet2>();
    registry.add<S_right_cabinet, S_right_cabinet_door, S_roller_blind>();
}

} // namespace kelvora::hospital
