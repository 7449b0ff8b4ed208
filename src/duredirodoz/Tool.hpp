#pragma once

// All of the namespace `Tool`. A file that needs only one topic includes that.

#include "duredirodoz/tool/Effects.hpp"
#include "duredirodoz/tool/Placement.hpp"
#include "duredirodoz/tool/Widgets.hpp"
