/*
 * Plays the computer's part at the counter with a screen picture and one icon for each medicine on
 * the layer's list. fileOpen() is a single timeline: the content unfolds, the icons pop up, the
 * list slides in, then the icons jump over to it, and the last landing asks the layer for the next
 * scene. With the layer's _isBag set, screen and icons stand at full size from the start, so
 * loadTick() can mark them.
 */
#include "kelvora/app/dispensary/node/Computer.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/dispensary/node/UiBar.hpp"
#include "kelvora/app/dispensarymedicine/Config.hpp"

namespace kelvora::dispensary {

namespace {

constexpr Vec2 kFirstIcon{68, 118};
constexpr Vec2 kIconStep{112, 0};
/// Each icon moves for this long, and this much later than the one before.
constexpr double kIconSeconds = 0.3;

Step play(const char* sound) {
    return A::fn([sound] { soundEffect::playEffect(sound); });
}

} // namespace

Computer::Computer(MainLayer& layer) : Sprite("dispensary/card/computer/1.png"), _mainLayer(layer) {
    D::img("dispensary/card/computer/shadow.png").to(*this, -1).p(cw() / 2, 32);
    D::img("dispensary/card/computer/mask.png").to(*this, 99).p(cw() / 2, 260);
    _content = D::img("dispensary/card/computer/content.png").to(*this).anchor(1, 1).p(426, 385);
    // Small and clear is the state from which fileOpen() scales and fades it in.
    if (!layer._isBag) _content->scale(0.3).opacity(0);

    Vec2 place = kFirstIcon;
    for (const int id : layer._medicineList) {
        Item item{._name = dispensarymedicine::Config::iconImage(id), ._id = id, ._scaleValue = 1};
        Sprite& icon = loadOneMedicine(item._name, place, item._scaleValue);
        if (!layer._isBag) icon.scaleY(0);
        item.icon = icon;
        _items.push_back(std::move(item));
        place += kIconStep;
    }
}

Sprite& Computer::loadOneMedicine(const std::string& image, Vec2 point, double scale) {
    return D::img(image).to(*_content).p(point).scale(scale);
}

void Computer::fileOpen() {
    // The delays must outlast what they cover: three icons pop up in 3 x 0.3 = 0.9 s, under the
    // first delay of 1, and the list slides for 0.8 s by default, under the second.
    _content->line({A::union_({A::easing(A::backOut, A::scaleTo(0.5, 1)), A::fadeIn(0.5)}),
                    A::fn([this] { itemPopup(); }), A::delay(1), A::fn([this] { _mainLayer._uibar->enter(); }),
                    A::delay(1), A::fn([this] { jumpToUiBar(); })});
}

void Computer::itemPopup() {
    double wait = 0;
    for (const Item& item : _items) {
        item.icon->line(
            {A::delay(wait), play("sfx29803004"), A::easing(A::backOut, A::scaleTo(kIconSeconds, item._scaleValue))});
        wait += kIconSeconds;
    }
}

void Computer::jumpToUiBar() {
    UiBar& bar = *_mainLayer._uibar;
    double wait = 0;
    for (Item& item : _items) {
        Sprite& flyer = *item.icon;
        // A fresh icon takes the old one's place on the screen and in _items, while the old one
        // flies off as a child of the bar and is removed once it has landed.
        item.icon = loadOneMedicine(item._name, flyer.point(), item._scaleValue);
        Tool::resetParent(flyer, bar);
        const auto land = [&bar, &layer = _mainLayer, id = item._id, isLast = &item == &_items.back()] {
            bar.reveal(id);
            if (isLast) layer.enterNextScene();
        };
        flyer.line({A::delay(wait), play("sfx29803006"), A::jumpTo(kIconSeconds, bar.item(item._id).point(), 100),
                    A::fn(land), A::remove()});
        wait += kIconSeconds;
    }
}

void Computer::loadTick(int id) {
    const auto item = std::ranges::find(_items, id, &Item::_id);
    // An id without an icon gets neither sound nor tick.
    if (item == _items.end()) return;
    soundEffect::playEffect("sfx29803014");
    dispensarymedicine::popTick(*_content, item->icon->point() - Vec2{0, 20});
}

} // namespace kelvora::dispensary
