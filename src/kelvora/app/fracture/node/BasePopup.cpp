#include "kelvora/app/fracture/node/BasePopup.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"

namespace kelvora::fracture {

using namespace duredirodoz;

namespace {

/// Clear of the back control.
constexpr Vec2 kOffCentre{20, -30};
constexpr Color kDimColor{59, 51, 85};
constexpr double kDimOpacity = 170;
constexpr double kOpenSeconds = 0.45;
constexpr double kCloseSeconds = 0.35;

} // namespace

void BasePopup::open(Callback opened) {
    soundEffect::playEffect("sfx26100010");
    _mask = U::loadNodeMask({V.size(), kDimColor, 0}).to(*this).worldpoint(V.centre());
    _mask->one(A::fadeTo(kOpenSeconds, kDimOpacity));
    _panel = make<Node>().to(*this).worldpoint(V.centre() + kOffCentre).scale(0);
    _panel->line({A::easing(A::backOut, A::scaleTo(kOpenSeconds, 1)), A::fn(std::move(opened))});
}

void BasePopup::close(Callback closed) {
    soundEffect::playEffect("sfx26100011");
    _mask->line({A::fadeOut(kCloseSeconds), A::remove()});
    _panel->line({A::easing(A::backIn, A::scaleTo(kCloseSeconds, 0)), A::remove()});
    plan(std::move(closed), kCloseSeconds);
}

} // namespace kelvora::fracture
