/*
 * Carries the listed medicines up to the counter and goes away again. The constructor fills
 * _medicineT from the layer's list, enter slides the basket up and lets its contents hop, and
 * guide picks one of those left to pulse.
 */
#include "kelvora/app/dispensary/node/Basket.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/T.hpp"
#include "kelvora/app/dispensary/node/Medicine.hpp"
#include "kelvora/com/tools/Squashes.hpp"

namespace kelvora::dispensary {

namespace {

constexpr double kShownY = 80;
constexpr double kSlideSeconds = 0.5;
constexpr std::array<Medicine::Place, 3> kPlaces{{{{91.8, 80}, -10}, {{142.1, 86}, 0}, {{205.4, 81.7}, 10}}};

} // namespace

Basket::Basket(MainLayer& layer) : OpenBasket(0.5) {
    for (const int id : layer._medicineList) {
        // The count so far picks the place: 0, 1, then 2. A fourth id would make at() throw.
        _medicineT.emplace_back(make<Medicine>(layer, id, kPlaces.at(_medicineT.size())).to(*this));
    }
}

void Basket::enter(Callback entered) {
    soundEffect::playEffect("sfx29803013");
    line({A::easing(A::backOut, A::moveTo(kSlideSeconds, {px(), kShownY})), A::fn(std::move(entered))});
    // Starts 0.2 into the slide of 0.5 seconds, so they hop while the basket still rises.
    plan([this] { medicineJump(); }, 0.2);
}

void Basket::exit() {
    one(A::easing(A::backIn, A::moveTo(kSlideSeconds, {px(), kHiddenY})));
}

void Basket::medicineJump() {
    for (const Ref<Medicine>& medicine : _medicineT) medicine->one(A::jumpBy(0.25, {}, 10));
}

void Basket::guide() {
    stopGuide();
    if (_medicineT.empty()) return;
    _guideMedicine = T::random(_medicineT);
    DispensaryTools::openGuide(*_guideMedicine);
}

void Basket::stopGuide() {
    // Clears the field as it hands the medicine over, so a second call passes null.
    DispensaryTools::stopGuide(std::exchange(_guideMedicine, nullptr));
}

} // namespace kelvora::dispensary
