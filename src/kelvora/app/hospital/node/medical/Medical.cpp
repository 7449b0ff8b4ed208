/*
 * Hands the medical prop classes to the node registry in one function, grouped into several calls.
 * The classes are passed as template arguments, so each needs its full definition from the headers
 * above.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/medical/BedButton.hpp"
#include "kelvora/app/hospital/node/medical/S_ambulance_lamp.hpp"
#include "kelvora/app/hospital/node/medical/S_ambulance_place.hpp"
#include "kelvora/app/hospital/node/medical/S_baby_scale.hpp"
#include "kelvora/app/hospital/node/medical/S_belt.hpp"
#include "kelvora/app/hospital/node/medical/S_check_bed.hpp"
#include "kelvora/app/hospital/node/medical/S_checkbedbutton.hpp"
#include "kelvora/app/hospital/node/medical/S_ct_bed.hpp"
#include "kelvora/app/hospital/node/medical/S_ct_printer.hpp"
#include "kelvora/app/hospital/node/medical/S_ct_view.hpp"
#include "kelvora/app/hospital/node/medical/S_escortBed.hpp"
#include "kelvora/app/hospital/node/medical/S_hospitalBedstead.hpp"
#include "kelvora/app/hospital/node/medical/S_hospitalChildBed.hpp"
#include "kelvora/app/hospital/node/medical/S_large_screen.hpp"
#include "kelvora/app/hospital/node/medical/S_microscope.hpp"
#include "kelvora/app/hospital/node/medical/S_ophthalmologyBed.hpp"
#include "kelvora/app/hospital/node/medical/S_oxygen_mask.hpp"
#include "kelvora/app/hospital/node/medical/S_queuing.hpp"
#include "kelvora/app/hospital/node/medical/S_suspension_machine.hpp"
#include "kelvora/app/hospital/node/medical/S_toothScreen.hpp"
#include "kelvora/app/hospital/node/medical/S_tube_rack.hpp"

namespace kelvora::hospital {

// A new medical prop needs both its header among the includes and its class in one of these lists;
// the include alone registers nothing.
void registerMedical(host::NodeRegistry& registry) {
    registry.add<S_ambulance_lamp, S_ambulance_place>();
    registry.add<S_microscope, S_suspension_machine, S_tube_rack>();
    registry.add<S_ct_bed, S_ct_printer, S_ct_view, S_ophthalmologyBed, S_toothScreen>();
    registry.add<S_baby_scale, S_check_bed, S_checkbedbutton>();
    // Both button classes come from BedButton.hpp. BedButton itself is not listed: its constructor
    // is protected and wants a Look besides the Params, which each of the two supplies for itself.
    registry.add<S_hospitalBedstead, S_hospitalbedBtn, S_hospitalChildBed, S_hospitalChildbedBtn, S_escortBed>();
    registry.add<S_belt, S_large_screen, S_oxygen_mask, S_queuing>();
}

} // namespace kelvora::hospital
