/*
 * Runs a timer bar whose fill, clock and red warning follow the time `_remainBarTime` out of
 * `_sumBarTime`. `openTimeBar` repeats `autoByValue`, which splits a change into frame-sized
 * parts; each part goes through `setPercentageBy` to `setBarPercentage`, which redraws the bar
 * and, at the end, has the finish hook called. `onRender` builds the pictures and must come before
 * anything that moves the bar.
 */
#include "kelvora/com/ProgressBarBase.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"

namespace kelvora {

using namespace duredirodoz;

namespace {

constexpr double kMostSeconds = 100;
/// Equal parts add up to a hair beside the end that they were meant to reach.
constexpr double kHair = 1e-9;
/// The warning shows within this many percent of the end.
constexpr double kWarningBand = 10;
constexpr double kRedMaskZ = 1500;
constexpr double kHopSeconds = 0.3;
constexpr double kHopHeight = 5;
constexpr double kHopTilt = 10;

} // namespace

// `_id` is declared before `_params`, so it is copied before `params` is moved from.
ProgressBarBase::ProgressBarBase(Params params) : _id(params.id), _params(std::move(params)) {}

void ProgressBarBase::onRender() {
    Sprite::onRender();
    if (!_params.bottomImgName.empty()) D::img(_params.bottomImgName).to(*this).p(centre());
    const BarFill fill{.midpoint = {0, 0}, .changeRate = _params.direction ? Vec2{1, 0} : Vec2{0, 1}};
    _bar = U::loadProgressBar(_params.barImgName, fill).to(*this).p(centre()).percentage(_params.add ? 0 : 100);
    if (!_params.topImgName.empty()) D::img(_params.topImgName).to(*this).p(centre());
    if (_params.clockFlag) loadClock();
}

void ProgressBarBase::loadClock() {
    const double half = _bar->ch() / 2;
    _clockPos = _params.add ? Vec2{0, _bar->py() - half} : _bar->point() + Vec2{0, half};
    _clockPosY = _clockPos.y;
    _clock = D::img(_params.clockImgName).to(*this, 10).p(_clockPos);
}

void ProgressBarBase::setTimeBar(double totalSeconds, bool isAuto, double interval) {
    _sumBarTime = totalSeconds;
    _remainBarTime = _params.add ? 0 : totalSeconds;
    if (isAuto) openTimeBar(interval);
}

void ProgressBarBase::openTimeBar(double interval) {
    // Ends an earlier run, so that two never add up, and must precede `clockJump`, whose hops it
    // would stop.
    stopTimeBar();
    clockJump();
    const double change = _params.add ? interval : -interval;
    _bar->cycle({A::delay(interval), A::fn([=, this] { autoByValue(change, interval); })});
}

void ProgressBarBase::stopTimeBar() {
    if (!_bar) return;
    if (_clock) {
        _clock->stopAllActions();
        _clock->rotate(0);
    }
    _bar->stopAllActions();
}

void ProgressBarBase::setPercentageBy(double change) {
    _remainBarTime += change;
    // Snapping makes the time exactly 0 or `_sumBarTime`: `setBarPercentage` tests for exactly 0
    // and 100, and a remainder of 1e-15 would miss the finish.
    if (_remainBarTime < kHair) _remainBarTime = 0;
    if (_remainBarTime > _sumBarTime - kHair) _remainBarTime = _sumBarTime;
    setBarPercentage(_remainBarTime / _sumBarTime * 100);
}

void ProgressBarBase::autoToValue(double target, double seconds) {
    autoByValue(target - _remainBarTime, seconds);
}

void ProgressBarBase::autoByValue(double change, double seconds) {
    // The default 0.5 seconds make 30 parts: a change of -3 gives one step of -0.1 now and 29 more
    // by the cycle. An interval of one frame makes a single part and no cycle.
    const double parts = std::max(1.0, std::round(seconds / kFrame));
    const auto addPart = [this, part = getValue(change) / parts] { setPercentageBy(part); };
    // The later parts are started first, so that a finish at the first part stops them.
    if (parts > 1) _bar->cycle({A::delay(kFrame), A::fn(addPart)}, parts - 1);
    addPart();
}

// At 95 a change of 10 is cut to 5; at 3 a change of -5 is cut to -3.
double ProgressBarBase::getValue(double change) const {
    return std::clamp(change, -_remainBarTime, kMostSeconds - _remainBarTime);
}

void ProgressBarBase::setBarPercentage(double percentage) {
    percentage = std::max(percentage, 0.0);
    if (percentage == 0 || (_params.add && percentage == 100)) finishAction();
    if (isRemoved()) return; // By the finish hook.

    setClockPosition();
    _bar->percentage(percentage);
    // The percentage still to go: at 93 a rising bar has 7 left and gets the warning, at 90 it has
    // 10 and does not.
    const double left = _params.add ? 100 - percentage : percentage;
    left > 0 && left < kWarningBand ? loadredmask() : removeRedMask();
}

void ProgressBarBase::setClockPosition() {
    if (!_clock) return;
    const double level = _remainBarTime / _sumBarTime;
    // `_clockPosY` is the clock's height at the start. For a bar 200 high at 7 of 10 seconds, the
    // clock belongs 140 above it when counting up and 60 below it when counting down.
    _clockPos = {_clock->px(), _clockPosY + _bar->ch() * (_params.add ? level : level - 1)};
    _setPos.replace(_clock->one(A::moveTo(0.1, _clockPos)));
}

// Starts itself again after two hops. Both aim at the `_clockPos` of the moment they were made, so
// each round picks up the level anew.
void ProgressBarBase::clockJump() {
    if (!_clock) return;
    const auto hop = [this](double tilt) {
        return A::union_({A::jumpTo(kHopSeconds, _clockPos, kHopHeight), A::rotateTo(kHopSeconds, tilt)});
    };
    _jumpACtion.replace(_clock->line(
        {hop(-kHopTilt), A::fn([this] { setClockPosition(); }), hop(kHopTilt), A::fn([this] { clockJump(); })}));
}

// The hook runs last, so that it may start a new run or remove the bar.
void ProgressBarBase::finishAction() {
    stopTimeBar();
    removeRedMask();
    FinishCalbackFn ? FinishCalbackFn() : finishEvent();
}

void ProgressBarBase::loadredmask() {
    if (!_params.isRedMask || !_params.main || _redMask) return;
    Sprite& mask = D::img("common/progress/redmask.png").to(*_params.main, kRedMaskZ).p(V.w_2, V.h_2).opacity(0);
    mask.scale(V.w / mask.cw(), V.h / mask.ch());
    const double fade = _remainBarTime / 30;
    mask.cycle({A::fadeTo(fade, 150), A::fadeTo(fade, 255)});
    _redMask = mask;
}

void ProgressBarBase::removeRedMask() {
    _redMask.remove();
}

// Without a clock `_ice` stays empty, and `iceEffect` then does nothing.
void ProgressBarBase::loadIce() {
    if (!_clock) return;
    _ice = {D::img("common/timebar/bottom1.png").to(*this).hide(),
            D::img("common/timebar/clock1.png").to(*_clock).anchor(0, 0).p(-15, -3).hide()};
}

void ProgressBarBase::iceEffect(bool on) {
    for (const auto& ice : _ice) ice->visible(on);
}

void ProgressBarBase::enter(Callback entered) {
    soundEffect::playEffect("sfx29803042");
    line({A::easing(A::backOut, A::scaleTo(0.5, 1)), A::fn(std::move(entered))});
}

void ProgressBarBase::exit(Callback gone) {
    line({A::easing(A::backIn, A::scaleTo(0.3, 0)), A::fn(std::move(gone))});
}

} // namespace kelvora
