#pragma once

#include "engine/render/Paint.hpp"
#include "engine/scene/Chained.hpp"

#include <string>
#include <string_view>

namespace engine {

struct Picture;

/// A node that shows a picture, or none yet. It is anchored at its centre and takes its picture's size.
class Sprite : public Chained<Sprite> {
public:
    explicit Sprite(std::string_view path = {});

    /// An empty path shows nothing.
    Sprite& display(std::string_view path);
    const Picture* picture() const { return _picture; }
    /// The path of the picture shown; empty without one.
    const std::string& image() const;

    /// Mirrors the picture within its box; the children stay where they are.
    Sprite& flipX(bool flipped);
    Sprite& flipY(bool flipped);
    bool flipX() const { return _flipX; }
    bool flipY() const { return _flipY; }

    Sprite& blend(Blend blend);
    Sprite& shader(Shader shader, double parameter);
    /// The wave shader, with these numbers.
    Sprite& ripple(const Ripple& ripple);
    /// The flow light's shader, with these numbers.
    Sprite& flowLight(const FlowLight& flowLight);

    /// The picture's alpha, from 0 to 1, under a world point.
    double alphaAt(Vec2 world) const;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    /// From the picture's space to the node's.
    Affine mirror() const;

    const Picture* _picture = nullptr;
    /// Its colour and alpha are the node's, filled in when it is drawn.
    Paint _paint;
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine
