/*
 * Carries a bill from its holder to the finger and on to the wallet or the cash-out, or back home.
 * A pick-up moves it onto the stage and tells the holder; dragging keeps asking the stage whether
 * the target accepts it, and a release sends it through backPos. `_isTouch` marks that trip, and
 * pickMoney and placeMoney tell the holder of its two ends.
 */
#include "kelvora/app/atm/node/Money.hpp"

#include "duredirodoz/Sound.hpp"
#include "kelvora/app/atm/node/BillHolder.hpp"
#include "kelvora/app/atm/node/Common.hpp"

namespace kelvora::atm {
namespace {

const Beat kShrink{{0.9, 1, 0.9, 1, 0.9, 1}, 0.15};
constexpr double kHeldZ = 999;
constexpr double kJumpingZ = 9999;
constexpr double kBounce = 0.1;
constexpr double kJumpHeight = 80;
constexpr double kGrowSeconds = 0.2;

} // namespace

Money::Money(Atm& main, BillHolder& holder, Target interactiveType, double initRotate)
    : DraggedTool(kBillPicture, {.grip = kBottomMiddle, .pickUpSound = "sfx29801036"}), _main(main), _parent(holder),
      _interactiveType(interactiveType), _initRotate(initRotate), _pulse(*this, kShrink) {}

// The stored place and depth are where backPos lands, so set them before the bill can be taken.
void Money::restAt(Vec2 pos, double depth) {
    _initPos = pos;
    _initZ = depth;
    p(pos).z(depth).rotate(_initRotate);
}

void Money::enter(double delayTime) {
    lock();
    line({A::delay(delayTime), A::scaleTo(kGrowSeconds, 1),
          A::fn([this] { bounce(*this, kBounce, [this] { unlock(); }); })});
}

void Money::passTo(Node& parent, double depth) {
    Tool::resetParent(*this, parent, depth);
    scale(1).skew(0, 0);
}

// The delay stands outside the easing, so the depth changes at half the time, after 0.1 of the
// default 0.2 seconds.
Step Money::hopInto(Vec2 pos, double angle, double depth, double seconds) {
    const Step jump = A::union_({A::jumpTo(seconds, pos, kJumpHeight), A::rotateTo(seconds, angle)});
    const Step slipIn = A::line({A::delay(seconds / 2), A::fn([this, depth] { z(depth); })});
    return A::union_({A::easing(A::sineOut, jump), slipIn});
}

void Money::guideAct() {
    _pulse.stop();
    _pulse.play();
}

void Money::onPickUp() {
    _isTouch = true;
    _pulse.stop();
    passTo(_main, kHeldZ);
    rotate(0);
    _parent->pickMoney();
}

void Money::onDrag() {
    if (!interactiveEvent([this] { _parent->takeMoneyFinished(*this); })) return;
    soundEffect::playEffect(_interactiveType == Target::Wallet ? "sfx29801037" : "sfx29801038");
    lock();
}

bool Money::interactiveEvent(Callback successFn) {
    return _interactiveType == Target::Wallet ? _main.walletJudgeEvent(*this, std::move(successFn))
                                              : _main.cashOutJudgeEvent(*this, std::move(successFn));
}

void Money::backPos(const Callback& callback) {
    _backAct.stop();
    lockAndLetGo();
    passTo(*_parent, kJumpingZ);
    // The callback is captured by value, since the hop outlives this call.
    _backAct = line({hopInto(_initPos, _initRotate, _initZ), A::fn([this, callback] {
                         // Cleared before placeMoney, so a holder that asks isTaken there finds
                         // the bill back.
                         _isTouch = false;
                         _parent->placeMoney();
                         bounce(*this, kBounce, [this, callback] {
                             unlock();
                             if (callback) callback();
                         });
                     })});
}

} // namespace kelvora::atm
