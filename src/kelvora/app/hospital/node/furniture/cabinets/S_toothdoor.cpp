/*
 * A shutter that slides between a closed and an open position. It enters itself in the main layer,
 * and when a key is dropped on the shutter with tag 1, it passes the key to the safe registered
 * there. Other drops go to the floor.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_toothdoor.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_safeBox.hpp"

namespace kelvora::hospital {
namespace {

constexpr int kKeyholeTag = 1;
constexpr double kBoxHeight = 70;
constexpr Vec2 kClosedPos{45, 14};
constexpr Vec2 kOpenPos{45, 33};
constexpr double kSlideSeconds = 0.3;
constexpr Vec2 kBounce{0, 2};
constexpr double kBounceUpSeconds = 0.06;
constexpr double kBounceDownSeconds = 0.03;

} // namespace

S_toothdoor::S_toothdoor(const Params& params) : S_baseDoor(params, Open) {
    _imgName = "hospital/2/static/checkcabinet/door.png";
}

void S_toothdoor::onRender() {
    StaticNode::onRender();
    // Replaces the height alone, once the base class has rendered; the width is kept.
    contentSize({cw(), kBoxHeight});
}

void S_toothdoor::initData() {
    p(isOpen() ? kOpenPos : kClosedPos);
}

void S_toothdoor::onEnterTransitionFinish() {
    mainLayer()._toothDoor = *this;
}

Answer S_toothdoor::staticJudgeNode(Movable& node) {
    const Ref<S_safeBox>& safe = mainLayer()._safeBox;
    if (_tag != kKeyholeTag || !node.is("d_key") || !safe) return placeFloor(node, 0, true);
    safe->operationSafeBox(node);
    return Answer::Handled;
}

void S_toothdoor::openDoor() {
    soundEffect::playEffect("sfx26115041");
    doorMotion(A::moveTo(kSlideSeconds, kOpenPos));
}

void S_toothdoor::closeDoor() {
    soundEffect::playEffect("sfx26115042");
    // Shutting ends in a small bounce: to y 14, up to 16, and back to 14.
    doorMotion(A::line({A::moveTo(kSlideSeconds, kClosedPos), A::moveTo(kBounceUpSeconds, kClosedPos + kBounce),
                        A::moveTo(kBounceDownSeconds, kClosedPos)}));
}

} // namespace kelvora::hospital
