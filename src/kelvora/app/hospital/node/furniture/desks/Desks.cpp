/*
 * Makes the desk classes known to the node registry, in one function that names them as template
 * arguments. A new desk needs its header included here and its name added to one of the lists.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/furniture/desks/BedTable.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_dentist_desk.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk1_3.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk1_4.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk1_5.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk4_1.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk4_2.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk_2_1.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk_4.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk_4_1.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk_4_2.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk_4_tv.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk_game.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk_microwave.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_kitchen_desk.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_ophthalmologyDesk.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_packing_area.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_seasoning_table.hpp"

namespace kelvora::hospital {

void registerDesks(NodeRegistry& registry) {
    // BedTable itself is left out: its constructor is protected and it has no TAG, so its two
    // numbered subclasses are entered.
    registry.add<S_bed_table_1, S_bed_table_2, S_dentist_desk, S_desk1_4, S_desk1_5>();
    // S_desk4_1 and S_desk_4_1 are two classes, as are S_desk4_2 here and S_desk_4_2 in the next
    // call, so watch the underscore when editing.
    registry.add<S_desk4_1, S_desk4_2, S_desk_2_1, S_desk_4, S_desk_4_1>();
    registry.add<S_desk_4_2, S_desk_4_tv, S_desk_game, S_desk_microwave, S_kitchen_desk>();
    registry.add<S_ophthalmologyDesk, S_seasoning_table, S_desk1_3, S_packing_area>();
}

} // namespace kelvora::hospital
