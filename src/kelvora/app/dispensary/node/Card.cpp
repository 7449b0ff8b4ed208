/*
 * Moves the patient's card by touch, in two ways that share the touch methods and are chosen by
 * _mainLayer._isBag. In stage 1 the card jumps from the hand, hovers, is dragged until it meets
 * the reader, slides in and has the computer open the file. In stage 3 an upward stroke pulls it
 * out, and it returns to the patient and ends the stage. _canMove opens both ways to the finger
 * and is cleared when the goal is reached.
 */
#include "kelvora/app/dispensary/node/Card.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/dispensary/node/CardReader.hpp"
#include "kelvora/app/dispensary/node/Computer.hpp"
#include "kelvora/com/tools/DragGuide.hpp"
#include "kelvora/com/tools/Nodes.hpp"
#include "kelvora/com/tools/Squashes.hpp"

namespace kelvora::dispensary {

namespace {

constexpr double kTouchFactor = 1.6;
constexpr double kJumpSeconds = 0.3;
/// One move of the finger must rise by more than this to pull the card out: a quick stroke, not a slow drag.
constexpr double kPullRise = 10;

} // namespace

Card::Card(MainLayer& layer)
    : Sprite("dispensary/card/props/card.png"), _mainLayer(layer), _initPos(720.6 + X_OFFSET, 260) {
    layer.createHead().to(*this).p(48, 100).scale(0.3).rotate(-90);
    bindTouch({.rectFactorX = kTouchFactor, .rectFactorY = kTouchFactor});
}

void Card::guide() {
    if (!_mainLayer._isBag) return DispensaryTools::openGuide(*this);
    DispensaryTools::loadDragGuide(
        {.main = _mainLayer, .pos1 = {729 + X_OFFSET, 164}, .pos2 = {725 + X_OFFSET, 300}, .z = 9999});
}

void Card::stopGuide() {
    if (!_mainLayer._isBag) return DispensaryTools::stopGuide(this);
    DispensaryTools::removeDragGuide(_mainLayer);
}

BeganSign Card::onTouchBegan(const Touch& touch) {
    if (!_canMove) return SIGN_TOUCH_BEGAN_REFUSED;
    if (_mainLayer._isBag) {
        beginEvent2(touch.point);
    } else {
        beginEvent1(touch.point);
    }
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

MovedSign Card::onTouchMoved(const Touch& touch) {
    if (_mainLayer._isBag) {
        moveEvent2(touch.point);
    } else {
        moveEvent1(touch.point);
    }
    // Comes after the move, so that the place just set is the one that gets limited.
    zv::si::Tool::limitRectMove({.node = this});
    // The event that inserts the card or pulls it out has cleared _canMove, and so ends the drag
    // at once.
    return _canMove ? SIGN_TOUCH_MOVED_GO_ON : SIGN_TOUCH_MOVED_STOP;
}

void Card::onTouchEnded(const Touch&) {
    if (_mainLayer._isBag) return endEvent2();
    endEvent1();
}

// Stage 1

void Card::jumpToCardReader() {
    const auto offer = [this] {
        guide();
        floating();
        // Set last, so that the card cannot be caught during its jump and squash.
        _canMove = true;
    };
    show().line(
        {A::union_({A::jumpTo(kJumpSeconds, _initPos, 150), A::rotateTo(kJumpSeconds, 0), A::scaleTo(kJumpSeconds, 1)}),
         A::fn([this] { actionFn::feedback(*this); }), A::delay(0.5), A::fn(offer)});
}

void Card::floating() {
    // Up and down by the same 10, so that each round ends where it began.
    const Step rise = A::easing(A::sineInOut, A::moveBy(1.5, {0, 10}));
    const Step sink = A::easing(A::sineInOut, A::moveBy(1.5, {0, -10}));
    _floatAction = cycle({rise, sink});
}

void Card::beginEvent1(Vec2 finger) {
    soundEffect::playEffect("sfx29803002");
    stopGuide();
    // It may be caught on its way back, or in the squash after that.
    DispensaryTools::settle(*this, 1);
    floating();
    holdAt(finger);
    _mainLayer._cardReader->guideLine();
}

void Card::moveEvent1(Vec2 finger) {
    holdAt(finger);
    detectCollision();
}

void Card::endEvent1() {
    jumpToOldPos();
    guide();
    _mainLayer._cardReader->stopGuideLine();
}

/// By its lower right corner, so that the hand does not hide it.
void Card::holdAt(Vec2 finger) {
    // The centre goes half a card to the left of the finger and half a card above it: for a card
    // of 200 by 120, 100 left and 60 up.
    p(finger + Vec2{-cw() / 2, ch() / 2});
}

void Card::detectCollision() {
    if (!ND::detectCollision({.node1 = this, .node2 = _mainLayer._cardReader})) return;
    _mainLayer._cardReader->stopGuideLine();
    insertToCardReader();
}

void Card::jumpToOldPos() {
    line({A::jumpTo(kJumpSeconds, _initPos, 150), A::fn([this] { DispensaryTools::feedback(*this); })});
}

void Card::insertToCardReader() {
    // Comes first, so that a new touch is refused while the card moves by itself.
    _canMove = false;
    const auto read = [this] {
        soundEffect::playEffect("sfx29803003");
        _mainLayer._cardReader->luminous();
    };
    const auto slideIn = [this, read] {
        // The card becomes the reader's child without a jump on the screen; from here its shift of
        // -90 counts in the reader's space.
        DispensaryTools::changeParentInPlace(*this, *_mainLayer._cardReader, CardReader::kCardZ);
        line({A::moveBy(0.2, {0, -90}), A::fn(read), A::delay(0.3),
              A::fn([this] { _mainLayer._computer->fileOpen(); })});
    };
    line({A::jumpTo(kJumpSeconds, _initPos, 100), A::fn(slideIn)});
}

// Stage 3

void Card::beginEvent2(Vec2 finger) {
    _touchPos = finger;
}

void Card::moveEvent2(Vec2 finger) {
    // Measured from the last event, not from the start of the touch: a step from y 100 to 112
    // pulls the card out, while 100, 108, 116 does not.
    if (finger.y - _touchPos.y > kPullRise) pullOut();
    _touchPos = finger;
}

void Card::endEvent2() {
    stopGuide();
    guide();
}

void Card::pullOut() {
    stopGuide();
    _mainLayer._cardReader->lightPutout();
    jumpToRole();
    _canMove = false;
}

void Card::jumpToRole() {
    soundEffect::playEffect("sfx29803033");
    const auto handBack = [this] {
        _mainLayer.roleTakeCardOver(true);
        // Behind the desk.
        DispensaryTools::changeParentInPlace(*this, *_mainLayer._emptyBg, 9);
        // The target of this jump is in _emptyBg's space, so the change of parent has to come
        // before it.
        line({A::union_({A::jumpTo(0.4, {670 + X_OFFSET, 160}, 150), A::scaleTo(0.4, 0.3)}),
              A::fn([this] { _mainLayer.enterNextScene(); }), A::moveBy(0.3, {0, -150}), A::hide()});
    };
    line({A::moveBy(0.2, {0, 100}), A::fn(handBack)});
}

} // namespace kelvora::dispensary
