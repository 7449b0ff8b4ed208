/*
 * Hides the icons that ListBoard has laid out, and shows each again, with a sound, a bounce and
 * stars, when its medicine is revealed.
 */
#include "kelvora/app/dispensary/node/UiBar.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/Sound.hpp"

namespace kelvora::dispensary {

using namespace duredirodoz;

UiBar::UiBar(const MedicineList& medicines) : ListBoard(medicines) {
    for (const Item& listed : _items) listed.icon->hide();
}

void UiBar::reveal(int id) {
    soundEffect::playEffect("sfx29803007");
    actionFn::feedback(item(id).show());
    sparkle(item(id));
}

} // namespace kelvora::dispensary
