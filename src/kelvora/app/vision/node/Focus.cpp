/*
 * Runs the focus ring through one round for each eye. focusEnter() places it and allows steering,
 * moveFocus() and stopMoveEvnet() test it against the target, and successEvent() locks it on,
 * after which focusDisappear() shows the tick and calls Optometry's nextStep(). _canCheck is true
 * just between the entrance and the lock, so the joystick has no effect outside that time.
 */
#include "kelvora/app/vision/node/Focus.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/N.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Sound.hpp"
#include "kelvora/com/CoreScreen.hpp"

namespace kelvora::vision {
namespace {

// On the 960 x 540 core of the screen
constexpr Vec2 kTarget{485.8, 280};
constexpr Rect kBox{248, 190, 460, 190};

/// Where the ring's parts stand in it.
constexpr Vec2 kHub{44.9, 42};
constexpr double kHoldSeconds = 0.3;
const std::string kPictures = "vision/optometry/focus/";

Vec2 drawStart() {
    const bool left = N::random(-100, 100) < 0;
    // Either side leaves at least 164 to the target in core coordinates (650 - 485.8), far more
    // than the 30 that checkFocus() accepts.
    const int x = left ? N::random(248, 300) : N::random(650, 708);
    return fromCore({x, N::random(200, 708)});
}

} // namespace

Focus::Focus(Optometry& main) : Sprite(kPictures + "1.png"), _main(main) {}

void Focus::onRender() {
    const auto part = [this](const char* file, double z) -> Sprite& {
        return D::img(kPictures + file).to(*this, z).p(kHub).anchor(0.5, 0.46);
    };
    _focus1 = D::img(kPictures + "1.png").to(*this, 1).p(centre()).scale(0);
    _focus1->bindTouch();
    _focus2 = {part("2.png", 1).anchor(0.49, 0.46)};
    // Turns against the other two.
    _focus3 = {part("3.png", 2), -90};
    _focus4 = {part("4.png", 1)};
    _tick = part("finall/1.png", 50).hide();
    // Invisible; it marks the target, and target() reads its place. It must exist before
    // showLine() puts the line there.
    _focusHelp = D::img("common/helpnode.png").to(_main, 35).p(fromCore(kTarget)).opacity(0);
}

void Focus::focusEnter() {
    showLine();
    Vec2 start = drawStart();
    // The drawn height can lie outside kBox, so the start is limited just as a steered step is.
    p(limitPos(start));
    // The round before has shrunk some of these parts to 0.
    for (const auto& part : {_focus1, _focus2.image, _focus3.image, _focus4.image}) part->scale(1);
    _tick->hide();
    _blink.replace(_focus1->cycle({A::fadeTo(0.05, 80), A::fadeTo(0.05, 255)}));
    line({A::scaleTo(0.3, 1.2), A::fn([this] {
              _canCheck = true;
              startTurning();
          })});
}

void Focus::showLine() {
    // Made in the first round and kept; successEvent() merely makes it transparent.
    if (!_line) _line = D::img("vision/optometry/line.png").to(_main, 34).p(target());
    _lineGuide.replace(_line->opacity(255).cycle({A::fadeTo(1, 50), A::fadeTo(1, 255)}));
}

void Focus::moveFocus(Vec2 offset) {
    if (!_canCheck) return;
    // Tests where the ring stands before this step is added. Off the target the hold is dropped;
    // on it a running hold goes on, so 0.3 s without leaving locks the ring.
    if (!checkFocus()) {
        _actionTime.stop();
    } else if (!_actionTime) {
        _actionTime = plan([this] { successEvent(); }, kHoldSeconds);
    }
    Vec2 next = point() + offset;
    p(limitPos(next));
    _focusEffect.start();
}

void Focus::stopMoveEvnet() {
    _actionTime.stop();
    _focusEffect.windDown(0.3);
    // Letting go on the target does not have to wait for the hold.
    if (_canCheck && checkFocus()) successEvent();
}

Vec2& Focus::limitPos(Vec2& pos) {
    return pos = limitToCoreBox(pos, kBox);
}

bool Focus::checkFocus() const {
    return PT::distance(point(), target()) < _checkDis;
}

void Focus::startTurning() {
    for (Ring* ring : {&_focus2, &_focus3, &_focus4}) {
        // Half a second of turning, then half a second of rest.
        const Step turn = A::easing(A::backInOut, A::rotateBy(0.5, ring->quarterTurn));
        ring->_rotateAct.replace(ring->image->cycle({turn, A::delay(0.5)}));
    }
}

void Focus::stopTurning() {
    for (Ring* ring : {&_focus2, &_focus3, &_focus4}) ring->_rotateAct.stop();
}

void Focus::scaleOuterRings(double factor) {
    for (Ring* ring : {&_focus3, &_focus4}) ring->_focus.replace(ring->image->one(A::scaleTo(0.2, factor)));
}

void Focus::successEvent() {
    _main.successEvent();
    _lineGuide.stop();
    _line->opacity(0);
    // Keeps the joystick from moving the ring as it glides to the target, and a release there from
    // succeeding a second time.
    _canCheck = false;
    scaleOuterRings(1.3);
    stopTurning();
    soundEffect::playEffect("sfx29803023");
    // The ring reaches the target after 0.3 s, turns for 0.6, draws its outer rings in and starts
    // to vanish at 1.1 s.
    line({A::moveTo(0.3, target()), A::fn([this] { startTurning(); }), A::delay(0.6),
          A::fn([this] { scaleOuterRings(1); }), A::delay(0.2), A::fn([this] { focusDisappear(); })});
    // moveFocus() plans a hold just when none is set, so none may be left over for the next eye.
    _actionTime.stop();
}

void Focus::focusDisappear() {
    for (const auto& part : {_focus1, _focus2.image}) part->one(A::scaleTo(0.4, 0));
    // nextStep() is called before the ring shrinks. The next round begins at least 1.5 s later,
    // well after these 0.3 s are over.
    _tick->show().line({A::imageRange(kPictures + "finall/", 10, 9, 0.1), A::fn([this] {
                            _main.nextStep();
                            line({A::scaleTo(0.3, 0), A::fn([this] { stopTurning(); })});
                        })});
}

} // namespace kelvora::vision
