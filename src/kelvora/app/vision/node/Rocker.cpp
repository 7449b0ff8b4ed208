/*
 * Turns a drag into a pose of the stick and a stream of focus steps. A touch records its starting
 * point and starts a timer; each move updates the deflection and the pose, and the timer reads the
 * deflection, so steering goes on while the finger rests. Letting go stops the timer, swings the
 * pose back and restarts the wait for the hint. The hint plays recorded poses through the same
 * pose setter, and a new touch cancels it.
 */
#include "kelvora/app/vision/node/Rocker.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"

namespace kelvora::vision {
namespace {

constexpr Vec2 kBallRest{59, 160};
constexpr double kTickSeconds = 0.02;
constexpr double kRestSeconds = 0.2;
/// Points of sideways drag for each degree of lean.
constexpr double kDragPerDegree = 4;
/// A smaller sideways deflection has no direction to be heard.
constexpr double kSilentBand = 5;
constexpr double kSoundPause = 0.5;
const std::string kPictures = "vision/optometry/rocker/";

} // namespace

Rocker::Rocker(Optometry& main) : Sprite(kPictures + "3.png"), _main(main) {}

void Rocker::onRender() {
    opacity(0).bindTouch();
    _shaft = D::img(kPictures + "2.png").to(*this, 1).p(kBallRest.x, 0).anchor(0.5, 0.02);
    _ball = D::img(kPictures + "1.png").to(*this, 10).p(kBallRest);
    D::img(kPictures + "base.png").to(_main, 50).p(kX + X_OFFSET, -17);
}

BeganSign Rocker::onTouchBegan(const Touch& touch) {
    // The flag stays down from here until the swing back has ended, so a second finger is refused
    // meanwhile.
    if (!_canTouch) return SIGN_TOUCH_BEGAN_REFUSED;
    _canTouch = false;
    _isTouch = true;
    stopRockerGuide();
    _centerPos = touch.point;
    if (!_focusTimer) _focusTimer = cycle({A::delay(kTickSeconds), A::fn([this] { steer(); })});
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

MovedSign Rocker::onTouchMoved(const Touch& touch) {
    const Vec2 drag = touch.point - _centerPos;
    // Caps the deflection at the radius but keeps its direction: a drag of 200 to the right gives
    // 100, one of 50 stays 50. Taking the larger value also avoids dividing by zero when the
    // finger is back at its start.
    _offset = drag * (_radius / std::max(drag.length(), _radius));
    const double pull = -_offset->y / _radius;
    // A full pull downwards makes `pull` 1: shaft 1.2 long, ball 1.15 large and at height 150. The
    // lean comes from the uncapped drag, so 60 sideways gives 15 degrees and 120 or more gives 30.
    setPose({.shaftScaleX = 1 + 0.2 * pull,
             .ballScale = 1 + 0.15 * pull,
             .ballY = kBallRest.y - 10 * pull,
             .lean = std::clamp(drag.x / kDragPerDegree, -_limitRot, _limitRot)});
    return SIGN_TOUCH_MOVED_GO_ON;
}

void Rocker::onTouchEnded(const Touch&) {
    // Must be cleared before `rockerGuide`, which does nothing while this is set.
    _isTouch = false;
    _focusTimer.stop();
    revocerRocker();
    _offset.reset();
    rockerGuide();
    _main.stopMoveFocus();
}

void Rocker::setPose(const RockerPose& pose) {
    _shaft->scaleX(pose.shaftScaleX);
    _ball->scale(pose.ballScale).py(pose.ballY);
    rotate(pose.lean);
}

void Rocker::steer() {
    if (!_offset) return;
    // Scales the deflection to a step: 100 becomes 3.5 points, 50 becomes 1.75.
    _main.moveFocus(*_offset * (_focusSpeed / _radius));
    if (std::abs(_offset->x) > kSilentBand) playMoveSound(_offset->x < 0 ? Direction::Left : Direction::Right);
}

void Rocker::playMoveSound(Direction direction) {
    // Sounds only on a change of direction; the swing back clears the memory, so the next drag is
    // heard even if it goes the same way.
    if (std::exchange(_rockerDir, direction) == direction) return;
    const bool left = direction == Direction::Left;
    Sound& held = left ? _rokerL : _rokerR;
    if (!held) held = soundEffect::playEffect(left ? "sfx29803020" : "sfx29803021");
    // The handle doubles as a lock: the same side cannot sound again until it is emptied half a
    // second later.
    plan([&held] { held = {}; }, kSoundPause);
}

void Rocker::revocerRocker() {
    // The pose is copied once, so the tween runs from a fixed start rather than from values it has
    // already changed.
    const RockerPose from{_shaft->scaleX(), _ball->scale(), _ball->py(), rotate()};
    const Step swingBack = A::tween(kRestSeconds, [this, from](double progress) {
        setPose({std::lerp(from.shaftScaleX, 1, progress), std::lerp(from.ballScale, 1, progress),
                 std::lerp(from.ballY, kBallRest.y, progress), std::lerp(from.lean, 0, progress)});
    });
    _revocerAct.replace(line({swingBack, A::fn([this] {
                                  _canTouch = true;
                                  _rockerDir.reset();
                              })}));
}

void Rocker::stopRevocer() {
    _revocerAct.stop();
}

void Rocker::rockerGuide() {
    if (_isTouch) return;
    stopRockerGuide();
    _rockerGuide =
        line({A::delay(2.7), A::fn([this] { showFinger(); }), A::delay(0.3), A::fn([this] { playGuide(); })});
}

void Rocker::stopRockerGuide() {
    _finger.remove();
    _rockerGuide.stop();
    _setGuide.stop();
}

void Rocker::showFinger() {
    if (!_finger) {
        _finger = D::img("common/dragguide/3.png").to(_main, 1000).anchor(0, 1);
        _finger->one(A::image("common/dragguide/", 3, 0.1));
    }
    _finger->p(_ball->worldpoint() + Vec2{0, 25}).scale(_ball->scale() * 1.3);
}

void Rocker::playGuide() {
    Steps steps;
    for (const RockerPose& row : guideInfo) {
        if (!steps.empty()) steps.push_back(A::delay(kTickSeconds));
        // Captures the row by reference, so the table has to outlive the sequence.
        steps.push_back(A::fn([this, &row] {
            setPose(row);
            showFinger();
        }));
    }
    // The hint repeats by itself: its end starts the next wait while the stick swings back to
    // rest.
    steps.push_back(A::fn([this] {
        rockerGuide();
        revocerRocker();
    }));
    _setGuide = line(std::move(steps));
}

} // namespace kelvora::vision
