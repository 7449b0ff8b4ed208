/*
 * Shows a picture through a paint that the setters fill in advance; draw adds the node's current
 * colour and alpha and passes it to the painter. Flips stay out of the node's own transform:
 * mirror builds them on demand, for drawing and for alphaAt alike.
 */
#include "engine/scene/Sprite.hpp"

#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"

namespace engine {

Sprite::Sprite(std::string_view path) {
    anchor(0.5, 0.5);
    display(path);
}

Sprite& Sprite::display(std::string_view path) {
    _picture = path.empty() ? nullptr : PictureCatalog::get().picture(path);
    // Without a picture the node keeps its former size.
    if (_picture) contentSize(_picture->size);
    return *this;
}

const std::string& Sprite::image() const {
    static const std::string none;
    return _picture ? _picture->path : none;
}

Sprite& Sprite::flipX(bool flipped) {
    _flipX = flipped;
    return *this;
}

Sprite& Sprite::flipY(bool flipped) {
    _flipY = flipped;
    return *this;
}

Sprite& Sprite::blend(Blend blend) {
    _paint.blend = blend;
    return *this;
}

Sprite& Sprite::shader(Shader shader, double parameter) {
    _paint.shader = shader;
    _paint.shaderParameter = parameter;
    return *this;
}

Sprite& Sprite::ripple(const Ripple& ripple) {
    _paint.ripple = ripple;
    return shader(Shader::Wave, 1);
}

Sprite& Sprite::flowLight(const FlowLight& flowLight) {
    _paint.flowLight = flowLight;
    _paint.shader = Shader::FlowLight;
    return *this;
}

double Sprite::alphaAt(Vec2 world) const {
    // A mirroring is its own inverse, so the matrix used for drawing also takes a node point back
    // into the picture.
    return _picture ? _picture->alphaAt(mirror()(toLocal(world))) : 0;
}

Affine Sprite::mirror() const {
    const Size size = _picture->size;
    // With a width of 100, a flip takes x = 30 to -30 + 100 = 70, which keeps the picture within
    // its box.
    return {_flipX ? -1.0 : 1.0, 0, 0, _flipY ? -1.0 : 1.0, _flipX ? size.w : 0, _flipY ? size.h : 0};
}

void Sprite::draw(Painter& painter, const DrawState& state) {
    if (!_picture) return;
    _paint.color = color();
    _paint.alpha = state.alpha;
    painter.picture(*_picture, _flipX || _flipY ? state.transform * mirror() : state.transform, _paint);
}

} // namespace engine
