/*
 * Plays a close-up's sound and sets panel and mask moving on separate lines of steps, so neither
 * waits for the other.
 */
#include "kelvora/com/play/Popups.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"

namespace kelvora::popups {

using namespace duredirodoz;

void open(Node& panel, Node& mask, const Style& style, Callback opened) {
    soundEffect::playEffect(style.openSound);
    mask.opacity(0).one(A::fadeTo(style.openSeconds, style.dimOpacity));
    panel.scale(0).line({A::easing(A::backOut, A::scaleTo(style.openSeconds, 1)), A::fn(std::move(opened))});
}

void close(Node& panel, Node& mask, const Style& style, Callback closed) {
    soundEffect::playEffect(style.closeSound);
    mask.line({A::fadeOut(style.undimSeconds), A::remove()});
    // `closed` runs between shrinking and removal, so the panel still exists when the callback is
    // called.
    panel.line({A::easing(A::backIn, A::scaleTo(style.closeSeconds, 0)), A::fn(std::move(closed)), A::remove()});
}

} // namespace kelvora::popups
