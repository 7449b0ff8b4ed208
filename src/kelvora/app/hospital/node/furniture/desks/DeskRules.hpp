#pragma once

#include "host/life/Drop.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

/// What several desks have in common.
namespace kelvora::hospital {

/// An item that carries no roles and is less than `limit` wide and high.
bool isSmallItem(const Movable& node, const Drop& drop, Size limit);

/// Hands the node to the dispensary's wall cabinet, or lets it fall on a floor that has none.
void handToCabinet(Movable& node);

} // namespace kelvora::hospital
