#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

namespace engine {

struct Picture;

enum class Blend {
    Normal,
    Add,
    /// Takes away what is there, in proportion to the source's alpha.
    Erase,
};

enum class Shader { Plain, Wave, CircularCut };

/// How a picture is laid on.
struct Paint {
    Color color;
    double alpha = 1;
    Blend blend = Blend::Normal;
    Shader shader = Shader::Plain;
    /// The wave's strength (1 is the usual), or the cut's radius as a part of the picture's width.
    double shaderParameter = 0;
};

/// Collects what the nodes draw into batches.
class Painter {
public:
    /// Draws the whole picture into the box from the origin to its size, mapped to the screen by `transform`.
    void picture(const Picture& picture, const Affine& transform, const Paint& paint);
};

} // namespace engine
