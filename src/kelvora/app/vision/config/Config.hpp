#pragma once

#include <array>

namespace kelvora::vision {

/// How the joystick looks at one moment. Pushing it away makes it thinner and smaller, as if seen in depth.
struct RockerPose {
    double shaftScaleX;
    double ballScale;
    double ballY;
    /// Degrees, clockwise.
    double lean;
};

/// The joystick's hint: one circular sweep, a row every 0.02 s.
extern const std::array<RockerPose, 100> guideInfo;

} // namespace kelvora::vision
