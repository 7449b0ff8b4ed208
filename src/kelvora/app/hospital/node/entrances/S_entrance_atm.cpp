/*
 * Pays out the result of the cash mini-game as banknotes that become children of the machine.
 * `finishFeedbackEvent` turns the amount into a number of notes, and `createBanknote` loads each
 * one and sends it from the slot to the tray. The notes start one after another.
 */
#include "kelvora/app/hospital/node/entrances/S_entrance_atm.hpp"

#include "host/items/D_coin.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr int kNoteValue = 100;
constexpr Vec2 kSlotFront{124.0, 175.5};
constexpr Vec2 kSlot{118, 175};
constexpr Vec2 kTray{118, 30};
/// Each note lands this far at most to either side of the tray's middle.
constexpr int kScatter = 20;
constexpr double kSecondsBetweenNotes = 0.1;

Step flutterTo(Vec2 target, double size) {
    const int side = N::randomExcept(-1, 1, {0});
    const Step wobble = A::line({A::rotateTo(0.32, side * N::random(20, 45)), A::rotateTo(0.48, 0)});
    // The three parts run together: move and wobble both last 0.8 s, the scaling 1 s.
    return A::union_({A::easing(A::sineOut, A::moveTo(0.8, target)), A::scaleTo(1, size), wobble});
}

} // namespace

S_entrance_atm::S_entrance_atm(const Params& params) : S_baseSecondaryEntrance(activeFor(Treatment::Atm, params)) {
    _categoryName = TAG;
}

void S_entrance_atm::loadOther() {
    S_baseSecondaryEntrance::loadOther();
    D::img(pictureNamed("3")).to(*this, 9999).p(kSlotFront);
}

void S_entrance_atm::finishFeedbackEvent(const SecondLayerInfo& info) {
    // A part of a hundred yields no note: 350 gives 3. Any other kind of result is ignored.
    if (const auto* result = std::get_if<AtmResult>(&info)) createBanknote(result->amount / kNoteValue);
}

void S_entrance_atm::createBanknote(int count) {
    for (int index = 0; index < count; ++index) {
        const Vec2 target = kTray + Vec2{static_cast<double>(N::random(-kScatter, kScatter)), 0};
        const Params params{
            {"position", target}, {"imgName", "common/money/banknote_100.png"}, {"tag", D_coin::Banknote}};
        auto& note = LifeTool::loadUI<D_coin>(params, *this);
        LifeTool::saveData(note);
        // The note was loaded and saved with its landing point as position; from here on it is
        // moved to the slot for the animation.
        note.rotate(90).scale(0.8).p(kSlot);
        // The third note, index 2, waits 0.2 s. `updateNodeData` runs once the note has landed.
        note.line({A::delay(index * kSecondsBetweenNotes), A::moveBy(0.2, {0, -50}), flutterTo(target, note._size),
                   A::fn([&note] { note.updateNodeData(); })});
    }
}

} // namespace kelvora::hospital
