#pragma once

#include "engine/render/Paint.hpp"
#include "engine/scene/Chained.hpp"

#include <string_view>

namespace engine {

struct Surface;

/// How a picture is stamped into a canvas. The fields mean what they do for a sprite.
struct Stamp {
    /// In the canvas's own space.
    Vec2 position;
    double scale = 1;
    double rotation = 0;
    double opacity = 255;
    Blend blend = Blend::Normal;
    Color color;
    Vec2 anchor{0.5, 0.5};
};

/// A transparent sheet that keeps what is stamped on it, less what is erased. It is anchored at its centre.
class Canvas : public Chained<Canvas> {
public:
    explicit Canvas(Size size);

    Canvas& stamp(std::string_view path, const Stamp& how);
    Canvas& clear();

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    std::shared_ptr<Surface> _surface;
};

} // namespace engine
