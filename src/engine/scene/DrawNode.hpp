#pragma once

#include "engine/scene/Chained.hpp"

#include <string_view>

namespace engine {

struct Picture;

/// A quadratic Bézier curve, drawn as that many straight stretches.
struct Bezier {
    Vec2 from;
    Vec2 control;
    Vec2 to;
    int segments = 30;
};

/// Keeps lines and curves, given in its own space, until it is cleared.
class DrawNode : public Chained<DrawNode> {
public:
    /// These two have round ends; `width` is from edge to edge.
    DrawNode& segment(Vec2 from, Vec2 to, double width, Color color, double opacity = 255);
    DrawNode& bezier(const Bezier& curve, double width, Color color, double opacity = 255);
    /// Each stretch shows the whole picture, whose width runs along the curve and whose height is its thickness.
    DrawNode& texturedBezier(const Bezier& curve, std::string_view path);
    DrawNode& clear();

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    struct Line {
        std::vector<Vec2> path;
        double width = 0;
        Color color;
        double opacity = 255;
        const Picture* picture = nullptr;
    };

    std::vector<Line> _lines;
};

} // namespace engine
