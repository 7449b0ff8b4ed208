/*
 * Slides in a scanner whose window shows the patient's bones, and fills `_progress` while it is
 * held or rests near the sore arm. `update` drives the lamps from that value and calls `findBreak`
 * once it is full. The break is then zoomed and ringed for a moment, the scanner leaves, and the
 * main layer goes on to treating.
 */
#include "kelvora/app/fracture/node/Scanner.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/U.hpp"
#include "host/roles/Role.hpp"
#include "kelvora/app/fracture/CommonAction.hpp"
#include "kelvora/app/fracture/CommonGuide.hpp"
#include "kelvora/app/fracture/layer/MainLayer.hpp"
#include "kelvora/app/fracture/node/BodyBone.hpp"
#include "kelvora/app/fracture/node/Forearm.hpp"
#include "kelvora/app/fracture/node/Hints.hpp"

namespace kelvora::fracture {
namespace {

/// About the middle of the picture.
constexpr Rect kWindow{-110, -88, 220, 176};
constexpr int kLamps = 5;
constexpr Vec2 kFirstLamp{-44, -111};
constexpr double kLampGap = 22;

constexpr Vec2 kReach{85, 75};
constexpr double kScanSeconds = 1.8;
constexpr double kSweepSeconds = 1.4;
constexpr double kZoom = 2.4;
constexpr double kZoomDelay = 0.25;
constexpr double kZoomSeconds = 0.5;
constexpr double kShowBreakSeconds = 2.5;
constexpr double kRingScale = 0.9;

} // namespace

Scanner::Scanner(MainLayer& mainLayer, int badBondDir, Vec2 enterPos)
    : Instrument("fracture/scanner/frame.png", kReach), _mainLayer(mainLayer), _badBondDir(badBondDir) {
    // Set here because `enter` slides the scanner in and `appear`, which would set it, is not
    // used.
    _home = enterPos;
}

void Scanner::onRender() {
    loadWindow();
    for (int lamp = 0; lamp < kLamps; ++lamp) {
        const Vec2 pos = centre() + kFirstLamp + Vec2{lamp * kLampGap, 0};
        _lamps.emplace_back(D::img("fracture/scanner/lamp.png").to(*this).p(pos).hide());
    }
    // Can be watched before it enters, since hints pass over locked instruments.
    _mainLayer.hints().watch(*this);
}

void Scanner::loadWindow() {
    Node& window = U::loadClippingRegion(kWindow).to(*this, -1).p(centre());
    D::img("fracture/scanner/glass.png").to(window);
    _bodyBone = make<BodyBone>(_mainLayer.role().figure(), MainLayer::sideOf(_badBondDir)).to(window);
    Node& sweep = D::img("fracture/scanner/sweep.png").to(window);
    // Starts one picture height above the window's top edge and ends as far below the middle, so
    // the sweep crosses the whole window before it is put back.
    const Vec2 above{0, kWindow.top() + sweep.ch()};
    sweep.cycle({A::place(above), A::moveTo(kSweepSeconds, -above)});
}

void Scanner::enter() {
    soundEffect::playEffect("sfx29805001");
    // Unlocking and scanning wait for the end of the slide, so no progress builds up on the way
    // in.
    FractureCommonAct::enter(*this, _home, [this] {
        unlock();
        openGuideAct();
        setUpdating(true);
    });
}

Vec2 Scanner::goal() const {
    // Read afresh on each call, so the goal follows the arm as it breathes. It is a world point,
    // so the scanner's parent must lie in the world's own space.
    return _mainLayer.forearm().worldpoint();
}

void Scanner::onRelease() {
    // Let go near the arm, the scan runs on by itself and the hum with it.
    if (!isNearGoal()) _hum.stop();
    Instrument::onRelease();
}

void Scanner::onArrive() {
    // Arriving does not end the scan; only full progress does. This can run a second time from
    // `findBreak`.
    one(settle());
}

void Scanner::update(double seconds) {
    // Drains as fast as it fills: 0.9 seconds near the arm give 0.5, and as long away takes it
    // back to 0. The clamp yields exactly 1, which the comparison below depends on.
    _progress = std::clamp(_progress + (isNearGoal() ? seconds : -seconds) / kScanSeconds, 0.0, 1.0);
    showLamps();
    if (_progress == 1) findBreak();
}

void Scanner::showLamps() {
    for (int number = 1; const Ref<Node>& lamp : _lamps) {
        // Lamp n lights at n fifths: at 0.5 the product is 2.5, so two are lit. The sound plays
        // only as a lamp goes from dark to lit.
        const bool lit = _progress * kLamps >= number++;
        if (lit && !lamp->visible()) soundEffect::playEffect("sfx29805005");
        lamp->visible(lit);
    }
}

void Scanner::findBreak() {
    // Stops first, so the break is found once. The skeleton's own updating is also switched off
    // before its zoom, as it would fit the bones back to the real figure. That happens after 0.25
    // seconds, when the 0.15 of settling are over.
    setUpdating(false);
    // Full progress can come while the child still holds the scanner within reach, so it is locked
    // and settled here.
    arrive();
    _hum.stop();
    soundEffect::playEffect("sfx29805006");
    _mainLayer.role().figure().setFace(Face::Amazed);
    // Once the window has come to rest, the break lies in its middle.
    _bodyBone->line({A::delay(kZoomDelay), A::fn([this] { _bodyBone->setUpdating(false); }),
                     A::easing(A::sineInOut, A::scaleTo(kZoomSeconds, kZoom))});
    FractureCommonGuide::circle(_mainLayer.hints(), goal(), kRingScale, FractureCommonGuide::CircleColor::Coral,
                                kZoomDelay + kZoomSeconds);
    // Zooming is done after 0.75 seconds, which leaves 1.75 to look at the break.
    plan(
        [this] {
            FractureCommonGuide::stopCircle();
            FractureCommonAct::leave(*this, FractureCommonAct::LeaveWay::Left, [this] {
                _mainLayer._stageIndex = MainLayer::Treating;
                _mainLayer.startGame();
            });
        },
        kShowBreakSeconds);
}

} // namespace kelvora::fracture
