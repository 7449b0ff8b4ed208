/*
 * Drives the shower with a per-frame tick that starts with `moveIn` and runs until the head has
 * slid away. Each tick redraws the hose, and while the head is held it also asks the stage whether
 * the water hits, and starts or stops the splash. Picking up and letting go switch the spray and
 * its sound. The stage may end the cooling from within that question, so the tick checks the lock
 * again afterwards.
 */
#include "kelvora/app/scald/node/Sprinkler.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/Tool.hpp"
#include "duredirodoz/U.hpp"
#include "kelvora/app/scald/node/Chill.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::scald {

using namespace duredirodoz;

namespace {

constexpr Vec2 kGrip{0.9, 0.1};
constexpr Vec2 kHome{800, 240};
constexpr double kOffScreen = 200;
constexpr double kSlideSeconds = 0.3;

constexpr Vec2 kNozzlePos{60, 140};
constexpr Vec2 kCrashPos{-75.6, 92.2};
constexpr Size kCrashSize{50, 50};
constexpr double kFadeSeconds = 0.5;

constexpr Vec2 kPipeTailPos{195, 8};
constexpr Size kPipeTailSize{10, 10};
constexpr Vec2 kHoseSag{150, -150};
constexpr double kHoseBeyondScreen = 150;
constexpr double kHoseZ = 99;

constexpr Vec2 kSplashOffset{10, -30};
constexpr double kSplashSeconds = 0.5;
constexpr double kSplashZ = 95;

} // namespace

Sprinkler::Sprinkler(std::string_view imgName, Chill& layer)
    : DraggedTool(imgName, {.grip = kGrip, .idleBeat = beats::kWobble}), _main(layer) {}

void Sprinkler::onRender() {
    p(V.w + kOffScreen, kHome.y);
    _crashNode = U::loadNodeMask({.contentSize = kCrashSize, .opacity = 0}).to(*this, -2).p(kCrashPos);
    _pipeTailNode = U::loadNodeMask({.contentSize = kPipeTailSize, .opacity = 0}).to(*this).p(kPipeTailPos);
    lock();
}

void Sprinkler::moveIn() {
    returnHome(motions::glideTo(kSlideSeconds, kHome + Vec2{X_OFFSET, 0}));
    // The ticks start together with the slide, so the hose follows the head onto the screen.
    _updataSch = cycle({A::fn([this] { tick(); }), A::delay(A::kFrame)});
}

void Sprinkler::finishEvent(Callback gone) {
    lock();
    if (waterParticle) waterParticle->stopSystem();
    // The sound fades as on a release, and dies away after the head has gone.
    sound::voiceFadeOut(_spryWaterEffect.release(), kFadeSeconds);
    // Without this the planned stop could still fire during the exit.
    _burial.stop();
    _handWater.remove();
    line({A::moveTo(kSlideSeconds, {V.w + kOffScreen, py()}), A::fn([this] {
              // One last drawing at the resting place, before the ticks end; otherwise the hose
              // could stay a frame behind.
              drawHose();
              _updataSch.stop();
          }),
          A::fn(std::move(gone)), A::remove()});
}

void Sprinkler::tick() {
    drawHose();
    if (!isHeld() || isLocked()) return;
    // Asked on every held frame, even while `_burial` runs, because the cooling advances through
    // this call.
    const bool contact = _main.isCrash();
    // That may have been the last tick of the cooling.
    if (isLocked() || _burial) return;
    if (contact) {
        startSplash();
    } else {
        stopSplash();
    }
}

void Sprinkler::drawHose() {
    const Vec2 tail = _main.toLocal(_pipeTailNode->worldpoint());
    // The curve is built anew each time from the pipe's tail. A tail at (700, 300) puts the middle
    // point at (850, 150), and the far end stays beyond the right edge.
    _drawNode.remove();
    _drawNode = U::drawBezierLine({tail, tail + kHoseSag, {V.w + kHoseBeyondScreen, 0}}, "scald/chill/sprinkler/2.png")
                    .to(_main, kHoseZ);
}

void Sprinkler::onPickUp() {
    // Letting go only fades the sound to 0 and stops the particles, so a later pick-up revives
    // both instead of making a second pair.
    if (waterParticle) {
        waterParticle->resetSystem();
        sound::voiceFadeTo(_spryWaterEffect, 1, 0);
    } else {
        waterParticle = Tool::createParticle("chongxi", *this, false).p(kNozzlePos).z(-1);
        _spryWaterEffect = soundEffect::playEffect("sfx29803043");
    }
}

void Sprinkler::onDrag() {
    if (_handWater) _handWater->worldpoint(splashPoint());
}

void Sprinkler::onRelease() {
    stopWater();
    openGuideAct();
}

void Sprinkler::stopWater() {
    if (waterParticle) waterParticle->stopSystem();
    sound::voiceFadeTo(_spryWaterEffect, 0, kFadeSeconds);
}

void Sprinkler::startSplash() {
    if (!_handWater) _handWater = Tool::createParticle("chongshuihua", _main, false).z(kSplashZ);
    _handWater->resetSystem().worldpoint(splashPoint());
    // Holds the splash for half a second, so that brief misses don't make it flicker. If the head
    // is let go meanwhile, the tick no longer reaches `stopSplash`, and this plan alone ends the
    // splash.
    _burial = plan([this] { stopSplash(); }, kSplashSeconds);
}

void Sprinkler::stopSplash() {
    if (_handWater) _handWater->stopSystem();
}

Vec2 Sprinkler::splashPoint() const {
    return _crashNode->worldpoint() + kSplashOffset;
}

} // namespace kelvora::scald
