/*
 * Slides a drawer open or shut and keeps its contents on the right side of its front. `beginSlide`
 * must come before `slide`, because it turns the orientation that the slide's direction and its
 * last step are read from.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_baseDrawer.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kSlideSeconds = 0.4;

} // namespace

S_baseDrawer::S_baseDrawer(const Params& params) : StaticNode(params) {
    _categoryName = "s_drawer";
}

void S_baseDrawer::nodeTouchBegan(DynamicNode& item) {
    item.takeOutoNotStack();
}

void S_baseDrawer::zorderUporDown(Orientation direction) {
    // A z of 5 becomes -5 on shutting and 5 again on opening. Shutting twice in a row would bring
    // the contents forward.
    for (Movable* node : childrenOf<Movable>()) node->z(direction == Open ? std::abs(node->z()) : -node->z());
}

void S_baseDrawer::beginSlide() {
    _isTouch = true;
    _orientation = isOpen() ? Shut : Open;
    soundEffect::playEffect(isOpen() ? "sfx26113010" : "sfx26113011");
    // Contents come forward before the drawer moves out, and go back only once it is shut.
    if (isOpen()) zorderUporDown(Open);
}

Step S_baseDrawer::slideStep(Vec2 offset) const {
    return A::easing(A::backOut, A::moveBy(kSlideSeconds, isOpen() ? -offset : offset));
}

void S_baseDrawer::slide(Vec2 offset) {
    line({slideStep(offset), A::fn([this] {
              _isTouch = false;
              // An open drawer's cover lets touches and drops through to the contents.
              _mask->_ignoreTouch = _mask->_ignoreDetect = isOpen();
              if (!isOpen()) zorderUporDown(Shut);
          })});
}

Drop S_baseDrawer::measure(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    const Rect own = node.getInteractiveBox();
    drop.at(toLocal({own.x + drop.w / 2, own.y}));
    return drop;
}

Size S_baseDrawer::wholeSize(const Movable& node) {
    const Rect box = node.getCascadeBoundingBox();
    return {box.w / VOSPEL_BG_SCALE2, box.h / VOSPEL_BG_SCALE2};
}

} // namespace kelvora::hospital
