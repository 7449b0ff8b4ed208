#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/render/Paint.hpp"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Backend;
struct FrameStats;
struct PaintMark;
struct Picture;

/// A corner of a free quad, on the screen. Its alpha multiplies the paint's.
struct Corner {
    Vec2 at;
    double alpha = 1;
};
/// Lower left, lower right, upper right, upper left.
using Quad = std::array<Corner, 4>;

/// A picture that is painted while the game runs. Stamps wait here until it is next drawn, so that painting needs
/// no GPU.
struct Surface {
    struct Stamp {
        const Picture* picture;
        Affine transform;
        Paint paint;
    };

    Size size;
    std::vector<Stamp> pending;
};

/// Collects what the nodes draw into batches. Only a clip, a surface, a shader or erasing starts a new one.
class Painter {
public:
    explicit Painter(Backend& backend);
    ~Painter();

    /// `screen` is in design points and fills `viewport`, which is in pixels. `time` drives the waves.
    void beginFrame(Size screen, const Rect& viewport, double time);
    void endFrame();
    const FrameStats& stats() const;
    /// The side of one pixel in design points.
    double pixelSize() const;

    /// Draws the whole picture into the box from the origin to its size, mapped to the screen by `transform`.
    void picture(const Picture& picture, const Affine& transform, const Paint& paint);
    /// Likewise, but only `part`, which is in the picture's own space.
    void picture(const Picture& picture, const Rect& part, const Affine& transform, const Paint& paint);
    /// Stretches a part of the picture over a quad.
    void picture(const Picture& picture, const Rect& part, const Quad& quad, const Paint& paint);

    /// Plain colour; the paint's shader is not used.
    void fill(const Quad& quad, const Paint& paint);
    void fill(const Rect& box, const Affine& transform, const Paint& paint);

    /// Plays the waiting stamps into the surface and draws it like a picture. Its pixels are kept for as long as
    /// someone owns it.
    void surface(const std::shared_ptr<Surface>& surface, const Affine& transform, const Paint& paint);

    /// What `content` draws shows only where `rule` allows it, given what `stencil` draws. Clips nest eight deep.
    void clip(const ClipRule& rule, const std::function<void()>& stencil, const std::function<void()>& content);

    /// Drawing that fails half-way can be taken back, as long as none of it has reached the screen.
    PaintMark mark() const;
    void rollBack(const PaintMark& mark);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace engine
