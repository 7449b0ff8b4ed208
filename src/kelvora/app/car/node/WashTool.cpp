/*
 * Moves a tool on and off the stage and keeps touches in step with that: _canTouch is set at the
 * end of an entrance and cleared at the start of an exit. The dragging itself is left to
 * DraggedTool.
 */
#include "kelvora/app/car/node/WashTool.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Tool.hpp"

namespace kelvora::car {
namespace {

constexpr double kSpringSeconds = 0.8;
constexpr const char* kEnterSound = "sfx29803102";

constexpr double kGuideWaitSeconds = 3;
constexpr double kGuideSwell = 1.2;
constexpr double kGuideStepSeconds = 0.1;

} // namespace

WashTool::WashTool(MainLayer& layer, std::string_view image) : DraggedTool(image, {}), _layer(layer) {}

BeganSign WashTool::onTouchBegan(const Touch& touch) {
    return _canTouch ? DraggedTool::onTouchBegan(touch) : SIGN_TOUCH_BEGAN_REFUSED;
}

// Held or not is asked after the move, because the move itself may have called springOut(), which
// drops the finger.
MovedSign WashTool::onTouchMoved(const Touch& touch) {
    const MovedSign sign = DraggedTool::onTouchMoved(touch);
    return isHeld() ? sign : SIGN_TOUCH_MOVED_STOP;
}

// Touch is allowed before the callback runs, so the callback may already rely on it, or overrule
// it.
void WashTool::springIn(Vec2 place, Callback arrived) {
    line({A::easing(A::elasticOut(), A::moveTo(kSpringSeconds, place)), A::fn([this] { _canTouch = true; }),
          A::fn(std::move(arrived))});
}

void WashTool::springInLoudly(Vec2 place, Callback arrived) {
    soundEffect::playEffect(kEnterSound);
    springIn(place, std::move(arrived));
}

void WashTool::springOut(Vec2 place, Callback gone) {
    _canTouch = false;
    stopGuideAct();
    dropFinger();
    line({A::easing(A::elasticIn(), A::moveTo(kSpringSeconds, place)), A::fn(std::move(gone))});
}

// A round lasts 3 + 4 x 0.1 = 3.4 s and ends at scale 1.
Step WashTool::guideBeat() {
    return A::cycle({A::delay(kGuideWaitSeconds), A::scaleTo(kGuideStepSeconds, kGuideSwell),
                     A::scaleTo(kGuideStepSeconds, 1), A::scaleTo(kGuideStepSeconds, kGuideSwell),
                     A::scaleTo(kGuideStepSeconds, 1)});
}

Node& WashTool::loadMarker(Vec2 place, Size size, Vec2 anchor) {
    return Tool::loadHelpRect(*this, place, size, 1, anchor).opacity(0);
}

void WashTool::endSpray(Ref<ParticleSystem>& spray) {
    if (spray) spray->stopSystem().remove();
    spray.reset();
}

} // namespace kelvora::car
