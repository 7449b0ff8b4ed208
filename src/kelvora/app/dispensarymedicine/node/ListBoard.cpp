/*
 * Builds the list board with one icon for each id, and finds, slides and decorates them for the
 * boards derived from it. The order of the list decides the slots, and item() searches by id.
 * popTick() stands apart and works on whatever parent it is given.
 */
#include "kelvora/app/dispensarymedicine/node/ListBoard.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "kelvora/app/dispensarymedicine/Config.hpp"
#include "kelvora/com/tools/Effects.hpp"

namespace kelvora::dispensarymedicine {

using namespace duredirodoz;

namespace {

constexpr Vec2 kTopSlot{82, 324};
constexpr Vec2 kSlotStep{0, -124};

} // namespace

ListBoard::ListBoard(const MedicineList& medicines) : Sprite("dispensary/medicine/ui/ui.png") {
    Vec2 slot = kTopSlot;
    for (const int id : medicines) {
        _items.push_back({id, D::img(Config::iconImage(id)).to(*this).p(slot)});
        // Three medicines stand at y 324, 200 and 76.
        slot += kSlotStep;
    }
}

Sprite& ListBoard::item(int id) const {
    const auto found = std::ranges::find(_items, id, &Item::id);
    // Callers must ask for a listed id; another one throws.
    if (found == _items.end()) throw std::logic_error("the medicine is not on the list");
    return *found->icon;
}

void ListBoard::slideIn(double time, Callback done) {
    soundEffect::playEffect("sfx29803005");
    // The move is relative, so a second call would push the board 400 further.
    line({A::easing(A::elasticOut(), A::moveBy(time, {400, 0})), A::fn(std::move(done))});
}

void ListBoard::sparkle(Node& item) {
    DispensaryTools::newParticle("dagoulz", item.centre()).to(item, 1001);
}

void popTick(Node& parent, Vec2 position) {
    Node& tick = D::img("common/tick.png").to(parent, 1000).p(position).scale(0);
    // The moves cancel out, 20 up and 20 down, and so do the turns, -20 + 30 - 20 + 10 = 0, so the
    // tick ends upright at the point given.
    tick.line({A::union_({A::scaleTo(0.2, 1.2), A::moveBy(0.2, {0, 20})}),
               A::union_({A::scaleTo(0.2, 1), A::jumpBy(0.2, {0, -20}, 10)}), A::rotateBy(0.1, -20),
               A::rotateBy(0.1, 30), A::rotateBy(0.05, -20), A::rotateBy(0.05, 10)});
}

} // namespace kelvora::dispensarymedicine
