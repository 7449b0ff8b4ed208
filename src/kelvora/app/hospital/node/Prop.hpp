#pragma once

// What the header of a prop needs.

#include "host/props/StaticNode.hpp"

namespace kelvora::hospital {

using namespace host;

} // namespace kelvora::hospital
