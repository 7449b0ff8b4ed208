#pragma once

// What the source file of nearly every prop needs.

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/N.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "host/items/DynamicNode.hpp"
#include "host/life/Drop.hpp"
#include "host/life/LifeTool.hpp"
#include "host/props/Squash.hpp"
#include "host/roles/Role.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"
