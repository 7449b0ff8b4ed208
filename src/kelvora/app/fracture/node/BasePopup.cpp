/*
 * Adds a dimming mask and an empty panel as its own children, places both by world coordinates,
 * and leaves their animation to `popups`. Subclasses fill the panel after `open`, which must
 * precede `close`, as that uses both nodes.
 */
#include "kelvora/app/fracture/node/BasePopup.hpp"

#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/com/play/Popups.hpp"

namespace kelvora::fracture {

using namespace duredirodoz;

namespace {

/// Clear of the back control.
constexpr Vec2 kOffCentre{20, -30};
constexpr Color kDimColor{59, 51, 85};
constexpr popups::Style kStyle{.dimOpacity = 170};

} // namespace

void BasePopup::open(Callback opened) {
    _mask = U::loadNodeMask({V.size(), kDimColor, 0}).to(*this).worldpoint(V.centre());
    _panel = make<Node>().to(*this).worldpoint(V.centre() + kOffCentre);
    popups::open(*_panel, *_mask, kStyle, std::move(opened));
}

void BasePopup::close(Callback closed) {
    popups::close(*_panel, *_mask, kStyle, std::move(closed));
}

} // namespace kelvora::fracture
