/*
 * Describes each vehicle as data, namely the rider's place, the decks and the front picture, and
 * leaves the behaviour to the base class.
 */
#include "host/items/vehicles/Vehicles.hpp"

#include "host/life/NodeRegistry.hpp"

namespace host {
namespace {

/// The headroom of a deck with nothing over it.
constexpr double kOpen = 150;

} // namespace

D_wheelchair::D_wheelchair(const Params& params)
    : Vehicle(params, {.name = "wheelchair", .place = {104, 76}, .decks = {{{58, 150, 76, 84}, 40, kOpen, true}}}) {}

D_stretcher::D_stretcher(const Params& params)
    : Vehicle(params, {.name = "stretcher",
                       .place = {28, 144},
                       .reclining = true,
                       .hasFront = true,
                       .decks = {{{85, 305, 102, 112}, 60, kOpen, true}}}) {}

// The upper tray must come first, or its drops would fall to the lower one, whose `above` they
// pass as well. Only the upper is shared, so boarding leaves the dishes below alone.
D_diningcar::D_diningcar(const Params& params)
    : Vehicle(params, {.name = "diningcar",
                       .place = {120, 132},
                       .hasFront = true,
                       .decks = {{{38, 202, 130, 138}, 95, kOpen, true}, {{42, 198, 44, 52}, 10, 70}}}) {}

// The deck is not shared: items can be laid on it while someone rides, and boarding moves none of
// them.
D_sweeper::D_sweeper(const Params& params)
    : Vehicle(params,
              {.name = "sweeper", .place = {104, 92}, .hasFront = true, .decks = {{{146, 208, 104, 108}, 50, kOpen}}}) {
}

void registerVehicles(NodeRegistry& registry) {
    registry.add<D_wheelchair, D_stretcher, D_diningcar, D_sweeper>();
}

} // namespace host
