/*
 * Turns one finger's touches into moves of the sprite. A touch passes from `onTouchBegan` through
 * `movePos` to `onTouchEnded`, calling the hooks on its way, and `_touchLock` is asked at each
 * stage. The idle pulse stops when a finger takes hold or the tool is locked.
 */
#include "kelvora/com/play/DraggedTool.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"

namespace kelvora {

using namespace duredirodoz;

DraggedTool::DraggedTool(std::string_view image, Traits traits)
    : Sprite(image), _traits(std::move(traits)), _guideAct(*this, _traits.idleBeat), _clickAct(*this, beats::kPickUp) {
    setBoundary();
    bindTouch();
}

Vec2 DraggedTool::gripPoint() const {
    return toWorld({_traits.grip.x * cw(), _traits.grip.y * ch()});
}

void DraggedTool::lock() {
    _touchLock = true;
    stopGuideAct();
}

void DraggedTool::dropFinger() {
    if (std::exchange(_isTouch, false)) unbindTouch().bindTouch();
}

void DraggedTool::openGuideAct() {
    if (!_touchLock) _guideAct.repeat();
}

void DraggedTool::returnHome(Step way) {
    lock();
    // Unlocking comes before the pulse, because `openGuideAct` does nothing on a locked tool.
    line({std::move(way), A::fn([this] {
              unlock();
              openGuideAct();
          })});
}

void DraggedTool::setBoundary() {
    const Rect whole = worldBox();
    // An empty box would divide by zero below, so the former boundary stays.
    if (whole.empty()) return;
    const Vec2 grip = gripPoint();
    _boundary = Tool::dragBoundary(whole.size(), {(grip.x - whole.x) / whole.w, (grip.y - whole.y) / whole.h});
}

Vec2 DraggedTool::limitPos(Vec2 world) const {
    Tool::limitNodePos(world, _boundary);
    return world;
}

void DraggedTool::movePos(Vec2 world) {
    // Shifts by the gap between node and grip: with the node at 100, the grip at 120 and the
    // finger at 200, the node goes to 180.
    worldpoint(limitPos(world) + worldpoint() - gripPoint());
}

BeganSign DraggedTool::onTouchBegan(const Touch& touch) {
    if (_touchLock) return SIGN_TOUCH_BEGAN_REFUSED;
    _isTouch = true;
    // Must precede the bounce, which would otherwise take a half-dipped scale as the one to return
    // to.
    stopGuideAct();
    onPickUp();
    clickFeedback();
    grab(touch.point);
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

MovedSign DraggedTool::onTouchMoved(const Touch& touch) {
    if (_touchLock) return SIGN_TOUCH_MOVED_GO_ON;
    movePos(touch.point);
    onDrag();
    // `onDrag` may have locked the tool, so the lock is read again.
    if (!_touchLock) return SIGN_TOUCH_MOVED_GO_ON;
    _isTouch = false;
    return SIGN_TOUCH_MOVED_STOP;
}

void DraggedTool::onTouchEnded(const Touch&) {
    _isTouch = false;
    if (!_touchLock) onRelease();
}

void DraggedTool::clickFeedback() {
    if (!_traits.pickUpSound.empty() && _clickAct.play()) soundEffect::playEffect(_traits.pickUpSound);
}

} // namespace kelvora
