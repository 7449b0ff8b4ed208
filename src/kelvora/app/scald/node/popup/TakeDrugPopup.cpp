/*
 * Builds the tray and passes control between the tube and the swab, which do not know each other.
 * Once the tray is open the tube starts; with its cap off the swab enters, the swab's arrival
 * allows squeezing, and the swab finally calls quit().
 */
#include "kelvora/app/scald/node/popup/TakeDrugPopup.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/app/scald/node/popup/Ointment.hpp"
#include "kelvora/app/scald/node/popup/Swab.hpp"
#include "kelvora/com/play/Popups.hpp"

namespace kelvora::scald::popup {

using namespace duredirodoz;

namespace {

/// In the tray's space, in which the swab's way to the nozzle is given.
constexpr Vec2 kTrayCentre{425, 125};
constexpr Vec2 kTubePos{338, 160};
constexpr Vec2 kSwabPos{625, 30};
/// The tray lies a little low, clear of the back control.
constexpr double kTrayDrop = 20;

constexpr popups::Style kStyle{.dimOpacity = 140};

} // namespace

TakeDrugPopup::TakeDrugPopup(Node& mask, Callback quitCallback) : _mask(mask), _quitCallback(std::move(quitCallback)) {}

void TakeDrugPopup::onRender() {
    contentSize(V.size()).hide();
    _tray = make<Node>().to(*this).contentSize({2 * kTrayCentre.x, 2 * kTrayCentre.y}).anchor(0.5, 0.5);
    _tray->p(V.cw, V.ch - kTrayDrop);
    D::img("scald/spread/popup/tray.png").to(*_tray).p(kTrayCentre);

    _ointment = make<Ointment>(*this).to(*_tray, 2);
    _ointment->p(kTubePos);
    _swab = make<Swab>(*this).to(*_tray, 1);
    // Waits half a screen and its own cw() to the right of its resting place, hidden until
    // enter().
    _swab->p(kSwabPos.x + V.w_2 + _swab->cw(), kSwabPos.y).hide();
}

void TakeDrugPopup::enter() {
    show();
    // The tube binds its touches in onStart(), so it cannot be twisted while the tray is still
    // opening.
    popups::open(*_tray, *_mask, kStyle, [this] { _ointment->onStart(); });
}

void TakeDrugPopup::swabEnter() {
    _swab->enter(kSwabPos, [this] { _ointment->startSqueeze(); });
}

void TakeDrugPopup::takeDrug(double delay) {
    _swab->takeDrugAct(delay);
}

void TakeDrugPopup::quit() {
    popups::close(*_tray, *_mask, kStyle, [this] {
        // The callback is a member, so it is called before the popup removes itself.
        _quitCallback();
        remove();
    });
}

} // namespace kelvora::scald::popup
