/*
 * Queues stamps on a shared `Surface` and leaves it to the painter to play them when the canvas is
 * drawn. An unknown picture or a full queue leaves the canvas as it was.
 */
#include "engine/scene/Canvas.hpp"

#include "engine/render/Painter.hpp"
#include "engine/render/Picture.hpp"

namespace engine {
namespace {

/// Minutes of scrubbing. Only a canvas that is never drawn gets this far, and it loses the stamps that follow.
constexpr std::size_t kMostPendingStamps = 50'000;

} // namespace

Canvas::Canvas(Size size) {
    anchor(0.5, 0.5);
    contentSize(size);
    // Comes last because it reads the content size.
    clear();
}

Canvas& Canvas::stamp(std::string_view path, const Stamp& how) {
    const Picture* picture = PictureCatalog::get().picture(path);
    if (!picture || _surface->pending.size() >= kMostPendingStamps) return *this;

    const double sine = how.scale * std::sin(radians(how.rotation));
    const double cosine = how.scale * std::cos(radians(how.rotation));
    const Affine placed{cosine, -sine, sine, cosine, how.position.x, how.position.y};
    // Brings the anchor to the origin before `placed` scales, turns and moves the picture about
    // it. A 40 by 20 picture anchored at its middle shifts by (-20, -10).
    const Affine anchored{.tx = -how.anchor.x * picture->size.w, .ty = -how.anchor.y * picture->size.h};
    _surface->pending.push_back({picture, placed * anchored, {how.color, how.opacity / 255, how.blend}});
    return *this;
}

Canvas& Canvas::clear() {
    // A new surface, since emptying `pending` would not undo stamps that have already been
    // painted.
    _surface = std::make_shared<Surface>(Surface{contentSize()});
    return *this;
}

void Canvas::draw(Painter& painter, const DrawState& state) {
    painter.surface(_surface, state.transform, {color(), state.alpha});
}

} // namespace engine
