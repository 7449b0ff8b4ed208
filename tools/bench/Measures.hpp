#pragma once

#include "engine/base/Geometry.hpp"

#include <string>

namespace bench {

inline constexpr engine::Size kWindow{1280, 720};

/// The highest of several readings, and where it was taken.
struct Worst {
    double value = 0;
    std::string where;

    void note(double reading, const std::string& place) {
        if (reading > value) *this = {reading, place};
    }
};

struct TourCosts {
    Worst floorDrawCalls;
    Worst miniGameDrawCalls;
    /// From the step that changes the floor or the scene to the end of its first frame.
    Worst changeMilliseconds;
    /// Of the whole process so far, so nothing else should have run in it.
    double peakMegabytes = 0;
};

/// Scrolls along every floor, rides the lift, wins every mini-game, taps every prop and plays at random.
TourCosts tourEverything();

/// Both scroll each floor from end to end and back, and answer for the worst of them.
Worst floorFrameAgainstBareGl();
/// The 99th percentile, with that many items added to the floor.
Worst floorCpuMilliseconds(int moreItems);

/// A backdrop and 200 different sprites of eight atlases.
double spritesAgainstBareGl();

/// The option that makes this program start the game, draw one frame and end.
inline constexpr const char* kFirstFrameOption = "--first-frame";
[[noreturn]] void showFirstFrame();
/// The median of a few such runs, each with an empty save and no compiled shaders kept.
double startMilliseconds();

} // namespace bench
