/*
 * Moves the swab through its two appearances: it slides in from the side, and later catches the
 * ointment, shows it for a moment and has the popup close.
 */
#include "kelvora/app/scald/node/popup/Swab.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "kelvora/app/scald/node/popup/TakeDrugPopup.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::scald::popup {

using namespace duredirodoz;

namespace {

constexpr Vec2 kCatchPos{640, 47};
constexpr double kCatchRotation = 25;
constexpr double kWayPerDelay = 5;
constexpr Vec2 kDrugPos{40, 55};
constexpr double kShowSeconds = 1;

} // namespace

Swab::Swab(TakeDrugPopup& main) : Sprite("scald/spread/popup/swab/1.png"), _main(main) {}

void Swab::enter(Vec2 pos, Callback entered) {
    soundEffect::playEffect("sfx29803049");
    // The popup has hidden the swab, so it is shown before it slides.
    line({A::show(), motions::slideIn(pos), A::fn(std::move(entered))});
}

void Swab::takeDrugAct(double delayTime) {
    const double seconds = kWayPerDelay * delayTime;
    // All timing hangs on the delay: with 0.1 s the swab sets off at 0.1, turns and moves for 0.5,
    // is loaded at 0.6 and closes the popup at 1.6.
    line({A::delay(delayTime), A::union_({A::rotateTo(seconds, kCatchRotation), A::moveTo(seconds, kCatchPos)}),
          A::fn([this] { loadDrug(); }), A::delay(kShowSeconds), A::fn([this] { _main.quit(); })});
}

void Swab::loadDrug() {
    actionFn::slowAction(D::img("scald/spread/popup/swab/2.png").to(*this).p(kDrugPos), {}, 0.5);
}

} // namespace kelvora::scald::popup
