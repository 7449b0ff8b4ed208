#pragma once

#include "engine/base/Geometry.hpp"

namespace duredirodoz {

using namespace engine;

/// Every screen is laid out on this, extended along one axis to the window's shape.
inline constexpr Size kDesignScreen{960, 540};

/// A floor is this many floor units high.
inline constexpr double kFloorHeight = 744;

/// A stretch of a floor, from its left end to its right end, in floor units.
struct FloorStretch {
    double from;
    double to;
};

struct ScreenMetrics {
    double w, h;
    /// Both pairs are the screen's centre.
    double w_2, h_2;
    double cw, ch;

    Size size() const { return {w, h}; }
    Vec2 centre() const { return {cw, ch}; }
    Rect box() const { return {0, 0, w, h}; }
};

// These change with `adoptScreen`, so no namespace-scope constant may be computed from them.

extern const ScreenMetrics& V;
/// Where the 960 x 540 core begins on the extended screen.
extern const double& X_OFFSET;
extern const double& Y_OFFSET;
extern const double& Y_FACTOR;
/// The scale at which a 960 x 540 backdrop covers the screen.
extern const double& BG_SCALE;
/// Screen points per floor unit.
extern const double& VOSPEL_BG_SCALE2;

/// The design screen for a window: its shape, held between 4:3 and 21:9.
Size designScreenFor(Size window);

/// Makes this the design screen of the director and of the metrics above. Call it between scenes only.
void adoptScreen(Size designScreen);

} // namespace duredirodoz
