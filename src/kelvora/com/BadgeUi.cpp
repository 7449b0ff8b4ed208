/*
 * Plays one award as a chain in which each step starts the next: the badge pops up in the middle,
 * the panel slides in, the badge flies into it, the count is saved and shown, and the panel leaves
 * and removes itself. The badge starts as a child of the panel's parent, so the panel must already
 * be in the tree when the award begins.
 */
#include "kelvora/com/BadgeUi.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "duredirodoz/V.hpp"
#include "host/ButtonColumn.hpp"
#include "kelvora/com/BadgeContor.hpp"

namespace kelvora {

using namespace duredirodoz;

namespace {

constexpr int kMostShown = 99;
constexpr double kBadgeZ = 9999;
/// In the panel.
constexpr Vec2 kLanding{28, 24};
constexpr double kTensX = 77;
constexpr double kOnesX = 97;

Vec2 outside() {
    return {V.w + 65, V.h - 150};
}

} // namespace

// Reads the stored count once; the digits shown first and the total saved later both build on this
// value.
BadgeUi::BadgeUi() : _badgeAmount(BadgeContor::get().BADGE_AMOUNT()) {}

void BadgeUi::onRender() {
    loadDisplay();
    loadNum();
}

void BadgeUi::loadDisplay() {
    display("common/ui/1.png").p(outside());
}

void BadgeUi::loadNum() {
    _numList = {D::img().to(*this).p(kTensX, ch() / 2), D::img().to(*this).p(kOnesX, ch() / 2)};
    updateNum(_badgeAmount);
}

void BadgeUi::updateNum(int count) {
    // Limits only the picture, not the stored count: 120 shows as 9 and 9, while 7 shows as 0 and
    // 7.
    const int shown = std::clamp(count, 0, kMostShown);
    _numList[0]->display(D::numbered("common/ui/num/", shown / 10));
    _numList[1]->display(D::numbered("common/ui/num/", shown % 10));
}

void BadgeUi::enter(Callback entered) {
    soundEffect::playEffect("sfx29801022");
    line({A::delay(1), A::easing(A::backOut, A::moveTo(0.2, {host::getButtonX_Right(), outside().y})),
          A::fn(std::move(entered))});
}

void BadgeUi::quit() {
    line({A::easing(A::backIn, A::moveTo(0.2, outside())), A::remove()});
}

void BadgeUi::getBadgeEvent() {
    const Ref badge = D::img("common/ui/2.png").to(*parent(), kBadgeZ).p(V.cw, V.ch).scale(0);
    actionFn::loadLight(*parent());
    soundEffect::playEffect("sfx29801023");
    badge->one(A::easing(A::backOut, A::scaleTo(0.2, 1)));
    // The wait equals the time of the pop, so the panel starts to enter when the badge is at full
    // size.
    plan([this, badge] { enter([this, badge] { takeIn(*badge); }); }, 0.2);
}

void BadgeUi::takeIn(Sprite& badge) {
    actionFn::removeLights(*parent());
    // The badge changes parent before it flies, because the landing point is given in the panel's
    // own coordinates.
    Tool::resetParent(badge, *this);
    soundEffect::playEffect("sfx29801024");
    badge.line({A::easing(A::sineOut, A::union_({A::jumpTo(0.4, kLanding, 50), A::scaleTo(0.4, 0.25)})), A::hide(),
                A::fn([this] {
                    // Only an award that has come this far counts: one cut off by leaving the hospital adds nothing.
                    BadgeContor::get().saveBadgeAmount(_badgeAmount + 1);
                    updateNum(_badgeAmount + 1);
                    line({A::scaleTo(0.1, 0.9), A::scaleTo(0.1, 1), A::fn([this] { quit(); })});
                })});
}

} // namespace kelvora
