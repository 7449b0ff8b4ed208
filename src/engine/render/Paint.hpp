#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

#include <optional>

namespace engine {

enum class Blend {
    Normal,
    Add,
    /// Takes away what is there, in proportion to the source's alpha.
    Erase,
};

enum class Shader {
    Plain,
    Wave,
    CircularCut,
    /// Two bright diagonal bands that sweep across the screen and show on the picture.
    FlowLight,
};

/// With u running across the picture and v down it, both from 0 to 1, the pixel at (u, v) shows the picture at
/// v - offset + height sin(time speed + u pi halfWaves), and nothing where that is below 0.
struct Ripple {
    enum class Colouring {
        /// By the paint's colour and alpha, like any picture.
        Usual,
        /// The paint's colour and alpha do not apply.
        None,
        /// The paint's colour takes the place of the picture's.
        Flat,
    };

    double height = 0.02;
    double speed = 2;
    double halfWaves = 3;
    double offset = 0;
    /// Absent, the wave runs with the game's clock.
    std::optional<double> time;
    /// Pixels of at most this alpha are left out.
    double alphaCut = 0;
    Colouring colouring = Colouring::Usual;

    bool operator==(const Ripple&) const = default;
};

/// Two bright diagonal bands that sweep across the screen, over and over.
struct FlowLight {
    /// The screen's width and height in pixels. Only the height enters the picture: the bands are measured in it.
    Size screen;
    /// In seconds; the bands cross every 1 / 0.3 s.
    double time = 0;

    bool operator==(const FlowLight&) const = default;
};

/// How a picture is laid on.
struct Paint {
    Color color;
    double alpha = 1;
    Blend blend = Blend::Normal;
    Shader shader = Shader::Plain;
    /// A factor on the ripple's height (1 is the usual), or the cut's radius as a part of the picture's width.
    double shaderParameter = 0;
    Ripple ripple;
    FlowLight flowLight;
};

/// Where a clip lets its content show.
struct ClipRule {
    /// The stencil covers the pixels where its alpha is above this.
    double alphaThreshold = 0;
    /// The content shows where the stencil does not cover.
    bool inverted = false;
};

} // namespace engine
