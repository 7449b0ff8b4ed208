/*
 * Draws a picture as eight triangles around its middle, so that it can be bent by its vertices.
 * The constructor spreads a grid of nine points into a list of corners, each with a place in the
 * picture and one in the node. `draw` takes the corners in threes and fits the picture to each
 * triangle through a window of its shape.
 */
#include "kelvora/com/tools/MeshSprite.hpp"

#include "duredirodoz/D.hpp"
#include "engine/render/Painter.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

/// The grid in texture coordinates, in reading order.
constexpr Vec2 kGrid[] = {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {0.5, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}};
// Three grid indices to a triangle, each starting at the middle point, 4. The constructor reads
// one entry per vertex, so this list must be at least as long as `_vertices`.
constexpr int kTriangles[] = {4, 0, 1, 4, 1, 2, 4, 3, 0, 4, 5, 2, 4, 3, 6, 4, 6, 7, 4, 5, 8, 4, 7, 8};

/// Maps (0, 0), (1, 0) and (0, 1) to the three corners.
Affine spanning(Vec2 first, Vec2 second, Vec2 third) {
    return {second.x - first.x, second.y - first.y, third.x - first.x, third.y - first.y, first.x, first.y};
}

} // namespace

MeshSprite::MeshSprite(std::string_view image, bool debug) : _picture(PictureCatalog::get().picture(image)) {
    const Size size = _picture ? _picture->size : Size{};
    // Centres the grid on the node and turns y upwards. In a picture of 100 by 60, (0, 0) goes to
    // (-50, 30) and (1, 1) to (50, -30).
    const Affine toNode{size.w, 0, 0, -size.h, -size.w / 2, size.h / 2};
    for (std::size_t corner = 0; corner < _vertices.size(); ++corner) {
        _texCoords[corner] = kGrid[kTriangles[corner]];
        _vertices[corner] = toNode(_texCoords[corner]);
    }
    for (const Vec2 point : kGrid) _helpNodes.emplace_back(D::img("dot.png").to(*this).p(toNode(point)).visible(debug));
}

void MeshSprite::draw(Painter& painter, const DrawState& state) {
    if (!_picture) return;
    const Affine toPicture{_picture->size.w, 0, 0, -_picture->size.h, 0, _picture->size.h};
    Paint paint;
    paint.color = color();
    paint.alpha = state.alpha;
    // The painter knows only quads, so each triangle is a window onto the whole picture, bent to fit it.
    for (std::size_t first = 0; first < _vertices.size(); first += 3) {
        const Affine source = toPicture * spanning(_texCoords[first], _texCoords[first + 1], _texCoords[first + 2]);
        const Affine target = state.transform * spanning(_vertices[first], _vertices[first + 1], _vertices[first + 2]);
        const Corner last{target(Vec2{0, 1})};
        // The last corner is given twice, which folds the quad into a triangle.
        const Quad window{Corner{target(Vec2{0, 0})}, Corner{target(Vec2{1, 0})}, last, last};
        painter.clip(
            {}, [&] { painter.fill(window, {}); },
            [&] { painter.picture(*_picture, target * source.inverse(), paint); });
    }
}

} // namespace kelvora::DispensaryTools
