/*
 * Draws a camera from two joined side pictures and fakes its turn by scaling and skewing them. A
 * tap, or a `status` param of 1 at load, leads to `startTurn`, which also pans the monitor that
 * `S_cameraScreen` leaves in the main layer. `_touchLock` holds off further taps until the timer
 * planned there has set the status back to `Still`.
 */
#include "kelvora/app/hospital/node/leisure/S_camera.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/helpers/S_normal.hpp"
#include "kelvora/app/hospital/node/leisure/S_cameraScreen.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kHead{3.1, 17.5};
constexpr Vec2 kMaskOffset{-25, 60};
constexpr Size kMaskSize{80, 80};
constexpr double kMaskZ = -7000;

/// One way; a sweep goes there and back.
constexpr double kTurnSeconds = 1;
constexpr double kFacing = 1.1;
constexpr double kTurnedAway = 0.8;
constexpr double kSkew = 5;

Step widthTo(double factor) {
    return A::easing(A::sineOut, A::scaleTo(kTurnSeconds, factor, 1));
}

Step slantTo(double angle) {
    return A::easing(A::sineOut, A::skewTo(kTurnSeconds, angle, 0));
}

} // namespace

S_camera::S_camera(const Params& params) : StaticNode(params), _isWork(params.flag("isWork", true)) {
    _categoryName = "s_camera";
    _imgName = "hospital/2/static/camera.png";
    _ignoreDetect = true;
    _status = params.integer("status", Still);
}

void S_camera::loadOther() {
    if (_isWork) loadMask();
    _right = addPart(*this, "hospital/2/static/camera_right.png", kHead).anchor(0.3, 0);
    // The left side is a child of the right one, so it follows when that is scaled or skewed.
    _left = addPart(*_right, "hospital/2/static/camera_left.png", {}).anchor(1, 0);
}

void S_camera::loadMask() {
    // The tap area is a sibling of the camera, held by the middle of its top edge. The offset
    // (-25, 60) and the size of 80 make it span x from -65 to 15 and y from -20 to 60 about the
    // camera's position.
    const Params params{
        {"position", _position + kMaskOffset}, {"anchor", Vec2{0.5, 1}}, {"contentSize", kMaskSize}, {"z", kMaskZ}};
    LifeTool::loadUI<S_normal>(params, *parent()).forwardTouchesTo(*this);
}

void S_camera::initData() {
    if (_status == Sweeping) startTurn();
}

bool S_camera::onTouchBegan2(const Touch&) {
    if (_touchLock) return true;
    _status = _status == Sweeping ? Still : Sweeping;
    _status == Sweeping ? startTurn() : stopTurn();
    return true;
}

void S_camera::startTurn() {
    _touchLock = true;
    soundEffect::playEffect("sfx26115034");
    // The monitor may be absent; the camera then sweeps alone.
    if (const auto& screen = mainLayer()._cameraScreen) screen->shotMove();

    // One side narrows as the other widens, which looks like a box that turns.
    _right->line({widthTo(kFacing), widthTo(kTurnedAway)});
    _right->line({slantTo(0), slantTo(kSkew)});
    _left->line({widthTo(kTurnedAway), widthTo(kFacing)});
    // The timer ends with both steps, after 2 * 1 = 2 seconds, and frees the camera for the next
    // tap.
    _timer = plan(
        [this] {
            _touchLock = false;
            _status = Still;
        },
        2 * kTurnSeconds);
}

void S_camera::stopTurn() {
    _touchLock = false;
    _right->stopAllActions();
    _left->stopAllActions();
    _timer.stop();
}

} // namespace kelvora::hospital
