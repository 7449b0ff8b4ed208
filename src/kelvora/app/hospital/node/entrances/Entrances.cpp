/*
 * Registers the entrance props and their tip with the registry it is given. The shared bases, such
 * as `S_chair` and `S_baseInspectBed`, are not in the list.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/entrances/S_entranceTip.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_atm.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_car.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_dentist.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_dispensary.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_fractureBed.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_scald.hpp"
#include "kelvora/app/hospital/node/entrances/S_entrance_vision.hpp"

namespace kelvora::hospital {

void registerEntrances(host::NodeRegistry& registry) {
    // The tip is listed as well, because `S_baseSecondaryEntrance` creates it by type through
    // `LifeTool::loadUI`.
    registry.add<S_entranceTip, S_entrance_atm, S_entrance_car, S_entrance_dentist, S_entrance_dispensary,
                 S_entrance_fractureBed, S_entrance_scald, S_entrance_vision>();
}

} // namespace kelvora::hospital
