/*
 * Builds masks and rows of digits, and a darkened screen with a round hole in it. loadFullMaskHole
 * hangs the dark rectangle, its clip and the rim under one mask node and notes that node on the
 * layer, where removeFullMaskHole finds it.
 */
#include "duredirodoz/tool/Widgets.hpp"

#include <algorithm>

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"
#include "engine/scene/ClippingNode.hpp"

namespace duredirodoz::Tool {
namespace {

constexpr Color kMaskColor{38, 38, 96};
constexpr double kMaskOpacity = 155;
constexpr double kMaskFade = 0.3;
constexpr double kHoleRadius = 55;
constexpr double kOpenScale = 8;
constexpr double kClosingTime = 0.7;

struct LaidMask {
    Ref<Node> node;
};

} // namespace

Owned<ColorRect> loadMask(Size size, Color color, double opacity) {
    return U::loadNodeMask({size, color, opacity});
}

ColorRect& loadHelpRect(Node& parent, Vec2 position, Size size, double z, Vec2 anchor) {
    return loadMask(size).to(parent, z).p(position).anchor(anchor);
}

Node& loadNum(const Digits& digits, Node& parent, Vec2 position, double z) {
    Node& number = make<Node>().to(parent, z).p(position).cascadeOpacity(true);
    const std::string text = std::to_string(std::max(digits.value, 0));
    // The first digit's middle lies half the row's span to the left: three digits at width 10
    // stand at -10, 0 and 10.
    double x = -digits.itemWidth * static_cast<double>(text.size() - 1) / 2;
    for (const char digit : text) {
        D::img(D::numbered(digits.imgPre, digit - '0')).to(number).p(x, 0).color(digits.color);
        x += digits.itemWidth;
    }
    return number;
}

Node& loadFullMaskHole(const MaskHole& hole) {
    // The layer notes one mask only, so an older one must go before its handle is overwritten.
    removeFullMaskHole(hole.layer);
    Node& mask = make<Node>().to(hole.layer, hole.z).cascadeOpacity(true).opacity(0);
    hole.layer.attachment<LaidMask>().node = mask;

    auto& clip =
        make<ClippingNode>(D::img("common/guidetool/hole.png"), ClipRule{.alphaThreshold = 0.5, .inverted = true})
            .to(mask);
    ColorRect& dark = loadMask(V.size(), kMaskColor, kMaskOpacity).to(clip);
    dark.worldpoint(V.centre());
    Node& rim = D::img("common/guidetool/rim.png").to(mask);
    // Stencil and rim get the same place and the same scaling, or the rim would part from the
    // hole's edge.
    for (Node* part : {clip.stencil(), &rim})
        part->p(hole.pos).scale(kOpenScale).one(A::easing(A::sineOut, A::scaleTo(kClosingTime, 1)));
    mask.one(A::fadeIn(kMaskFade));
    rim.plan(hole.callback, kClosingTime);

    if (hole.isBindTouch) {
        dark.bindTouch({.fnBegan = [&rim, open = hole.isEnable](const Touch& touch) {
            // Measured in the rim's own space, so the open zone shrinks with the rim: at scale 8
            // it reaches 440 of the layer's units, at the end 55.
            const bool inHole = (rim.toLocal(touch.point) - rim.centre()).length() <= kHoleRadius;
            return open && inHole ? SIGN_TOUCH_BEGAN_REFUSED : SIGN_TOUCH_BEGAN_SWALLOWS;
        }});
    }
    return mask;
}

void removeFullMaskHole(Node& layer) {
    layer.attachment<LaidMask>().node.remove();
}

} // namespace duredirodoz::Tool
