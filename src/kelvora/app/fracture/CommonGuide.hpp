#pragma once

#include "duredirodoz/GuideTool.hpp"

/// The fracture's hints are the framework's hints kept on a parent.
namespace kelvora::fracture::FractureCommonGuide {

using duredirodoz::GuideTool::arrow;
using duredirodoz::GuideTool::circle;
using duredirodoz::GuideTool::CircleColor;
using duredirodoz::GuideTool::deleteMotionStreak;
using duredirodoz::GuideTool::finger;
using duredirodoz::GuideTool::light;
using duredirodoz::GuideTool::motionStreakAct;
using duredirodoz::GuideTool::stopArrow;
using duredirodoz::GuideTool::stopCircle;
using duredirodoz::GuideTool::stopFinger;
using duredirodoz::GuideTool::stopGuide;
using duredirodoz::GuideTool::stopLight;

} // namespace kelvora::fracture::FractureCommonGuide
