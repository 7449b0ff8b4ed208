/*
 * Registers the five kinds of bin with the node registry in a single call. A new kind needs both
 * its header above and its name in the list below.
 */
#include "host/life/NodeRegistry.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin.hpp"
#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin1.hpp"
#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin5.hpp"
#include "kelvora/app/hospital/node/furniture/dustbins/S_kitchen_dustbin.hpp"
#include "kelvora/app/hospital/node/furniture/dustbins/S_toilet_dustbin1.hpp"

namespace kelvora::hospital {

void registerDustbins(NodeRegistry& registry) {
    registry.add<S_dustbin, S_dustbin5, S_dustbin1, S_kitchen_dustbin, S_toilet_dustbin1>();
}

} // namespace kelvora::hospital
