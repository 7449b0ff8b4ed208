/*
 * Adds the helper props to the registry that the caller passes in, so that code elsewhere needs
 * only this one function and none of their headers.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/helpers/S_bar_wall.hpp"
#include "kelvora/app/hospital/node/helpers/S_column.hpp"
#include "kelvora/app/hospital/node/helpers/S_doorFrame.hpp"
#include "kelvora/app/hospital/node/helpers/S_empty_shelf.hpp"
#include "kelvora/app/hospital/node/helpers/S_fence.hpp"
#include "kelvora/app/hospital/node/helpers/S_flipNode.hpp"
#include "kelvora/app/hospital/node/helpers/S_normal.hpp"
#include "kelvora/app/hospital/node/helpers/S_place1.hpp"
#include "kelvora/app/hospital/node/helpers/S_place2.hpp"
#include "kelvora/app/hospital/node/helpers/S_place_area.hpp"
#include "kelvora/app/hospital/node/helpers/S_putNode.hpp"
#include "kelvora/app/hospital/node/helpers/S_seat.hpp"
#include "kelvora/app/hospital/node/helpers/S_topChairHelp.hpp"

namespace kelvora::hospital {

void registerHelpers(host::NodeRegistry& registry) {
    // The classes are template arguments, so each one's header must be included above. A further
    // helper needs both its include and its name in this list.
    registry.add<S_bar_wall, S_column, S_doorFrame, S_empty_shelf, S_fence, S_flipNode, S_normal, S_place1, S_place2,
                 S_place_area, S_putNode, S_seat, S_topChairHelp>();
}

} // namespace kelvora::hospital
