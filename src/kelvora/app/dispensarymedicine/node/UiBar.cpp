/*
 * Slides the list in and out, blinks it, and ticks an entry when its trail of stars lands. On
 * landing, the entry's picture is changed first, then the trail is moved under the icon and the
 * tick is played. The layer is unlocked when the slide in has ended, before the caller's callback
 * runs.
 */
#include "kelvora/app/dispensarymedicine/node/UiBar.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/app/dispensarymedicine/Config.hpp"
#include "kelvora/com/tools/Effects.hpp"
#include "kelvora/com/tools/Nodes.hpp"

namespace kelvora::dispensarymedicine {

void UiBar::enter(std::optional<double> time, Callback fn) {
    slideIn(time.value_or(kSlideSeconds), [this, fn = std::move(fn)] {
        _mainLayer.unlock();
        itemWrongAct();
        if (fn) fn();
    });
}

void UiBar::exit() {
    one(A::easing(A::elasticOut(), A::moveBy((V.w + 300 - px()) / 400, {-400, 0})));
}

void UiBar::itemWrongAct() {
    // Two rounds of 0.15 s down and 0.15 s up take 0.6 s and end at full opacity.
    const Step blink = A::cycle({A::fadeTo(0.15, 120), A::fadeTo(0.15, 255)}, 2);
    one(blink);
    for (const Item& listed : _items) listed.icon->one(blink);
}

void UiBar::moveParticle(int id, Vec2 point) {
    Node& trail = DispensaryTools::newParticle("tuowei", point).to(_mainLayer, 1000);
    // The trail can be held by plain reference because this runs as a step of its own line.
    const auto arrive = [bar = Ref(*this), id, &trail] {
        bar->itemChangeColor(id);
        DispensaryTools::resetParent(trail, bar->item(id), -1);
        bar->loadTick(bar->item(id));
        trail.line({A::delay(0.5), A::remove()});
    };
    trail.line({A::jumpTo(0.4, item(id).worldpoint(), 70), A::fn(arrive)});
}

void UiBar::loadTick(Node& icon) {
    sparkle(icon);
    soundEffect::playEffect("sfx29803011");
    popTick(icon, icon.centre());
}

void UiBar::itemChangeColor(int id) {
    item(id).display(Config::iconImage(id));
}

} // namespace kelvora::dispensarymedicine
