/*
 * Builds single nodes and hands each one to the caller. Sizes, colours and curves go straight to
 * the engine's nodes; only the backdrop is fitted to the screen, as `V` measures it at the time of
 * the call.
 */
#include "duredirodoz/U.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/V.hpp"

namespace duredirodoz::U {

Owned<Sprite> loadBg(std::string_view path) {
    auto backdrop = D::img(path);
    backdrop->p(V.centre());
    // The larger ratio wins, so that both axes are covered: ratios of 0.8 and 1.08 give a scale of
    // 1.08.
    if (backdrop->picture()) backdrop->scale(std::max({1.0, V.w / backdrop->cw(), V.h / backdrop->ch()}));
    return backdrop;
}

Owned<ColorRect> loadNodeMask(const Mask& mask) {
    auto rectangle = make<ColorRect>(mask.contentSize, mask.color);
    rectangle->anchor(0.5, 0.5).opacity(mask.opacity);
    return rectangle;
}

Owned<Label> loadLabelTTF(std::string text, double fontSize, Color color) {
    auto label = make<Label>(std::move(text), fontSize);
    label->color(color);
    return label;
}

Owned<DrawNode> drawBezierLine(const Bezier& curve, std::string_view path) {
    auto drawing = make<DrawNode>();
    drawing->texturedBezier(curve, path);
    return drawing;
}

Owned<DrawNode> drawBezierLineBySegment(const Bezier& curve, Color color, double width) {
    auto drawing = make<DrawNode>();
    drawBezierLineBySegment(curve, color, width, *drawing);
    return drawing;
}

void drawBezierLineBySegment(const Bezier& curve, Color color, double width, DrawNode& drawing) {
    drawing.clear().bezier(curve, width, color);
}

} // namespace duredirodoz::U
