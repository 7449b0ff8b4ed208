/*
 * Shows the oven at work and decides where a dropped item may stand. Taps go to the door, whose
 * event calls doWork or stopWork in return. The knob's run back is the timer, and its callback
 * ends hum and glow. One height, kCeiling, divides inside from top both for drops and for
 * contents().
 */
#include "kelvora/app/hospital/node/kitchen/S_oven.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/kitchen/S_disinfect_door.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/static/disinfect/";

constexpr Vec2 kKnob{118, 62};
constexpr Vec2 kCoils{53, 47};
constexpr double kFrontDepth = 550;

/// What stands higher than this is on top.
constexpr double kCeiling = 73;
constexpr RectZone kRack{11, 95, 18, 24};
constexpr Size kLargestInside{84, 62};
constexpr RectZone kTop{12, 126, 98, 104};
constexpr double kLowestDrop = -30;
constexpr double kReachAbove = 60;

constexpr double kTimerAngle = 150;
constexpr double kWindSeconds = 0.2;
constexpr int kPulses = 5;
constexpr double kPulseSeconds = 1;
constexpr double kBrightGlow = 130;
constexpr double kDimGlow = 80;
constexpr double kCoolSeconds = 0.3;

} // namespace

S_oven::S_oven(const Params& params) : StaticNode(params) {
    _categoryName = "s_oven";
    _imgName = kFolder + "body.png";
}

void S_oven::loadOther() {
    mainLayer()._oven = *this;
    _coils = D::img(kFolder + "coils.png").to(*this, 0).p(kCoils).opacity(0);
    D::img(kFolder + "front.png").to(*this, kFrontDepth).anchor(0, 0);
    _knob = D::img(kFolder + "knob.png").to(*this, kFrontDepth).p(kKnob);
}

bool S_oven::isOpen() const {
    // While no door is linked, the oven counts as shut.
    return _door && _door->isOpen();
}

bool S_oven::onTouchBegan2(const Touch& touch) {
    return _door && _door->onTouchBegan2(touch);
}

Rect S_oven::getInteractiveBox() const {
    return tallerBox(1, kReachAbove);
}

Answer S_oven::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    // The width limit of 84 holds for the top as well; the height limit below holds only for the
    // inside.
    if (!node.isItem() || !drop.isOver() || drop.w > kLargestInside.w) return Answer::Refused;
    // The top is judged before the door is asked, so it also takes items while the oven is shut. A
    // drop at y 90 lands here, while one at y 40 needs the open door. The z of 551 draws the item
    // over the front at 550.
    if (drop.y > kCeiling) return drop.into(kTop).place({.z = kFrontDepth + 1});
    if (!isOpen() || drop.h > kLargestInside.h || drop.y < kLowestDrop) return Answer::Refused;
    return drop.into(kRack).place({.high = 5});
}

std::vector<DynamicNode*> S_oven::contents() const {
    std::vector<DynamicNode*> items = childrenOf<DynamicNode>();
    // An item exactly at kCeiling counts as inside, which matches the comparison for drops.
    std::erase_if(items, [](const DynamicNode* item) { return item->box().y > kCeiling; });
    return items;
}

void S_oven::shutIn() {
    for (DynamicNode* item : contents()) Tool::cascadeSetIgnoreDetect(*item, !isOpen());
}

void S_oven::doWork() {
    // This reads isOpen(), so the door's status must have changed before doWork is called.
    shutIn();
    _hum = soundEffect::playEffect("sfx26116009");
    _coils->stopAllActions();
    _coils->one(A::fadeIn(kPulseSeconds));
    _door->_red->stopAllActions();
    // Five pulses of one second end after 5 seconds. The knob winds for 0.2 seconds first, so it
    // calls stopWork at about 5.2.
    _door->_red->cycle({A::fadeTo(kPulseSeconds / 2, kBrightGlow), A::fadeTo(kPulseSeconds / 2, kDimGlow)}, kPulses);
    _knob->stopAllActions();
    _knob->line({A::rotateTo(kWindSeconds, kTimerAngle), A::rotateTo(kPulses * kPulseSeconds, 0),
                 A::fn([this] { stopWork(); })});
}

void S_oven::stopWork() {
    // When the timer ends the door is still shut, so the contents stay closed to drops; after an
    // opening the same call frees them.
    shutIn();
    if (_hum) sound::voiceFadeOut(_hum.release(), kCoolSeconds);
    for (Node* glow : {_coils.get(), _door->_red.get()}) {
        glow->stopAllActions();
        glow->one(A::fadeOut(kCoolSeconds));
    }
    // After an early opening the knob would otherwise turn on and call stopWork a second time.
    _knob->stopAllActions();
    _knob->rotate(0);
}

} // namespace kelvora::hospital
