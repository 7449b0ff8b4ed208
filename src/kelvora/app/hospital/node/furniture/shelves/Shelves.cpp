/*
 * Adds the shelf classes of this folder to the registry that the caller passes in, and does
 * nothing else.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_bookshelf.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_floor1cabinet2.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_glass_box.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_plate_board.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_shelf.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_storage_room.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_storage_shelf.hpp"
#include "kelvora/app/hospital/node/furniture/shelves/S_toilet_shelf.hpp"

namespace kelvora::hospital {

// A further shelf class needs its header above and a place in one of these two lists. The split
// into two calls carries no meaning of its own.
void registerShelves(NodeRegistry& registry) {
    registry.add<S_bookshelf, S_glass_box, S_plate_board, S_shelf, S_storage_room>();
    registry.add<S_storage_shelf, S_toilet_shelf, S_floor1cabinet2>();
}

} // namespace kelvora::hospital
