#pragma once

#include "kelvora/com/ProgressBarBase.hpp"

namespace kelvora::scald {

/// The thermometer that sinks as the hand cools. The stage decides when cooling is over, so its finish does nothing.
class ProgressBar : public ProgressBarBase {
public:
    static constexpr double kTotal = 10;

    explicit ProgressBar(engine::Node& stage)
        : ProgressBarBase({.barImgName = "scald/chill/progress/bar.png",
                           .bottomImgName = "scald/chill/progress/bottom.png",
                           .topImgName = "scald/chill/progress/top.png",
                           .main = stage}) {}
};

} // namespace kelvora::scald
