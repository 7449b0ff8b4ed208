#pragma once

// The dispensary's toolkit, which every module may use. Its functions keep no state of their own: what they must find
// again is an attachment of the node that they were given. Include one topic, or all of them from here.

#include "kelvora/com/tools/Adverts.hpp"
#include "kelvora/com/tools/Bones.hpp"
#include "kelvora/com/tools/Curtains.hpp"
#include "kelvora/com/tools/DragGuide.hpp"
#include "kelvora/com/tools/Effects.hpp"
#include "kelvora/com/tools/Fades.hpp"
#include "kelvora/com/tools/Irises.hpp"
#include "kelvora/com/tools/Loading.hpp"
#include "kelvora/com/tools/Maths.hpp"
#include "kelvora/com/tools/MeshSprite.hpp"
#include "kelvora/com/tools/Nodes.hpp"
#include "kelvora/com/tools/Patients.hpp"
#include "kelvora/com/tools/Reward.hpp"
#include "kelvora/com/tools/Squashes.hpp"
#include "kelvora/com/tools/TapGuide.hpp"
