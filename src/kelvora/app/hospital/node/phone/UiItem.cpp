/*
 * Draws one treatment with the head of its waiting patient, if there is one, and opens that
 * treatment when tapped. The constructor and later status updates share the same head loading,
 * which leaves the head null when nobody waits. The lock lives in the popup, so one tap shuts out
 * taps on the other tiles too.
 */
#include "kelvora/app/hospital/node/phone/UiItem.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "host/services/EventStats.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/phone/PhonePopup.hpp"
#include "kelvora/com/SecondManage.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "common/phone/popup/item/";

constexpr Vec2 kHeadPoint{115, 115};
/// In the head's frame.
constexpr Vec2 kRingPoint{33, 33};
constexpr Vec2 kPortraitPoint{33, 5};
constexpr double kPortraitScale = 0.42;

constexpr double kGrowSeconds = 0.4;
constexpr double kPressSeconds = 0.1;

} // namespace

UiItem::UiItem(std::string itemName, PhonePopup& popup)
    : Sprite(kFolder + "base.png"), _itemName(std::move(itemName)), _popup(popup) {
    D::img(kFolder + _itemName + ".png").to(*this).p(centre());
    loadHead();
    breathe();
    bindTouch();
}

void UiItem::loadHead() {
    const auto roleName = SecondManage::get().getRoleNameBySecondName(_itemName);
    if (!roleName) return;
    _roleHead = D::img(kFolder + "head_1.png").to(*this).p(kHeadPoint);
    D::img(kFolder + "head_2.png").to(*_roleHead, 999).p(kRingPoint);
    Sprite& portrait = D::img("common/role_head/" + *roleName + ".png").to(*_roleHead);
    actionFn::shaderCircularCutting(portrait.anchor(0.5, 0).p(kPortraitPoint).scale(kPortraitScale), 0.5);
}

void UiItem::breathe() {
    if (!_roleHead || _breathAct) return;
    // Each half of the breath lasts between 0.8 and 1 second, drawn separately for each head, so
    // heads side by side need not move in step.
    const double seconds = 0.5 + N::random(30, 50) / 100.0;
    _breathAct = _roleHead->cycle({A::scaleTo(seconds, 0.9), A::scaleTo(seconds, 1)});
}

void UiItem::updateStatus() {
    if (_roleHead) return;
    loadHead();
    if (!_roleHead) return;
    // Breathing waits for the growth to end, since both drive the head's scale.
    _roleHead->scale(0).line({A::easing(A::backOut, A::scaleTo(kGrowSeconds, 1)), A::fn([this] { breathe(); })});
}

BeganSign UiItem::onTouchBegan(const Touch&) {
    // While the list is locked the tap is still swallowed, but does nothing.
    if (_popup.isCanTouch()) return SIGN_TOUCH_BEGAN_SWALLOWS;
    _popup.setTouchLock(true);
    eventStats::recordrtvwkp003(_itemName);
    line({A::scaleTo(kPressSeconds, 0.8), A::scaleTo(kPressSeconds, 1), A::fn([this] {
              mainLayer().closeTouchAll();
              SecondManage::get().enterSecondLayer(_itemName);
          })});
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

} // namespace kelvora::hospital
