/*
 * Carries a medicine from the shelf to the basket, or back. A touch claims the layer through
 * _curMedicine and lifts the medicine off the strip, and each move that shifts it tests it against
 * the basket. A wanted one is taken as soon as it touches, with the finger still down; an unwanted
 * one is refused at the release, shakes and jumps home. _putBasket marks the first outcome and
 * ends the drag, while _canMove blocks a new touch during a flight.
 */
#include "kelvora/app/dispensarymedicine/node/Medicine.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/T.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/dispensarymedicine/Config.hpp"
#include "kelvora/app/dispensarymedicine/node/Basket.hpp"
#include "kelvora/app/dispensarymedicine/node/UiBar.hpp"
#include "kelvora/com/tools/Adverts.hpp"
#include "kelvora/com/tools/Effects.hpp"
#include "kelvora/com/tools/Nodes.hpp"
#include "kelvora/com/tools/Squashes.hpp"

namespace kelvora::dispensarymedicine {

namespace {

/// From the finger to the medicine's bottom centre.
constexpr Vec2 kGrip{0, -30};
constexpr double kHeldZ = 1000;
/// A first move that is no higher or lower than this leaves the medicine where it is.
constexpr double kFirstMoveSlack = 10;

struct BasketPlace {
    Vec2 point;
    double turn;
};

// Taken in the order in which the medicines are found, not by id, and enough for the three that
// are wanted.
constexpr BasketPlace kBasketPlaces[] = {{{91.8, 70}, -10}, {{142.1, 76}, 0}, {{212.4, 71.7}, 10}};

/// The mask and the gauze are low, and lie higher so as to show over the rim.
double liftInBasket(int id) {
    return id == 7 || id == 9 ? 20 : 10;
}

} // namespace

Medicine::Medicine(MainLayer& layer, int id, Vec2 oldPos, double oldZIndex)
    : Sprite(Config::shelfImage(id)), _id(id), _mainLayer(layer), _oldPos(oldPos), _oldZIndex(oldZIndex) {}

void Medicine::onRender() {
    anchor(0.5, 0).p(_oldPos).bindTouch();
    // The first call makes the shadow; a later one sets just anchor, place and touch again.
    if (!std::exchange(_init, false)) return;
    const Config::Shadow& shadow = Config::shadowConfig(_id);
    DispensaryTools::removeNode(_shadow);
    // The shadow is a child of the strip and not of the medicine, so it has to be hidden at a
    // pick-up and shown again at the landing. One z lower, it lies under its medicine but, for a
    // front copy with 11, over the back ones with 9.
    _shadow = D::img("dispensary/medicine/shadow/1.png").to(*_mainLayer._emptyBg, _oldZIndex - 1);
    _shadow->p(_oldPos + shadow.offset).scale(shadow.sizeX, shadow.sizeY);
}

BeganSign Medicine::onTouchBegan(const Touch& touch) {
    if (!_canMove || !_mainLayer.isFree()) return SIGN_TOUCH_BEGAN_REFUSED;
    soundEffect::playEffect("sfx29803009");
    // From here isFree() is false, so neither a swipe nor another medicine can start.
    _mainLayer._curMedicine = this;
    _mainLayer.stopGuide();
    _mainLayer._basket->basketScale(true);
    DispensaryTools::changeParent(*this, _mainLayer, touch.point + kGrip, kHeldZ);
    // Clears what a pulse or a wobble may have left when the touch interrupted it.
    scale(1).skew(0, 0);
    _shadow->hide();
    _touchPos = touch.point;
    _touch = true;
    keepOnScreen();
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

MovedSign Medicine::onTouchMoved(const Touch& touch) {
    const Vec2 last = std::exchange(_touchPos, touch.point);
    // A first move from y 300 to 308 leaves the medicine in place; from the second move on it goes
    // to the finger, however small the step.
    if (std::exchange(_touch, false) && std::abs(touch.point.y - last.y) <= kFirstMoveSlack) {
        return SIGN_TOUCH_MOVED_GO_ON;
    }
    p(touch.point + kGrip);
    detectCollision();
    if (_putBasket) return SIGN_TOUCH_MOVED_STOP;
    keepOnScreen();
    return SIGN_TOUCH_MOVED_GO_ON;
}

void Medicine::onTouchEnded(const Touch&) {
    detectCollision();
    // A medicine in the basket keeps _curMedicine until landInBasket(), so the layer stays busy
    // during that flight. One that goes back frees the layer at once, and is itself held by
    // _canMove.
    if (_putBasket) return;
    _mainLayer._basket->basketScale(false);
    detectCollision2();
    _mainLayer.guide();
    _mainLayer._curMedicine.reset();
}

void Medicine::keepOnScreen() {
    zv::si::Tool::limitRectMove({.node = this});
    zv::si::Tool::limitButtonMove({.node = this});
}

bool Medicine::isOverBasket() const {
    return ND::detectCollision({.node1 = this, .node2 = _mainLayer._basket});
}

void Medicine::detectCollision() {
    // The order matters: the id is taken off the list only if the medicine touches the basket.
    // removeOrder() is both test and removal, so a second copy of a found medicine is no longer
    // wanted and counts as a mistake.
    if (!isOverBasket() || !T::removeOrder(_mainLayer._medicineList, _id)) return;
    _mainLayer._basketMedicine.push_back(_id);
    jumpToBasket();
}

void Medicine::detectCollision2() {
    // detectCollision() has already taken a wanted one, so a medicine still over the basket here
    // is not on the list.
    if (isOverBasket()) return error();
    jumpToOldPos();
}

void Medicine::error() {
    _canMove = false;
    line({A::cycle({A::rotateTo(0.1, 5), A::rotateTo(0.1, -5)}, 3), A::rotateTo(0.1, 0),
          A::fn([this] { jumpToOldPos(); })});
}

void Medicine::jumpToOldPos() {
    _canMove = false;
    // High above the rest of the strip while it flies; land() gives it back its shelf z.
    DispensaryTools::changeParentInPlace(*this, *_mainLayer._emptyBg, 9999);
    // That may have cut a wobble short.
    skew(0, 0);
    const double height = DispensaryTools::getItemJumpHeight(*this, 100, _oldPos.y);
    const auto land = [this] {
        z(_oldZIndex);
        squash();
        _shadow->show();
        _canMove = true;
    };
    line({A::jumpTo(height < 40 ? 0.2 : 0.3, _oldPos, height), A::fn(land)});
}

void Medicine::jumpToBasket() {
    _mainLayer._basket->basketScale(false);
    _canMove = false;
    _putBasket = true;
    DispensaryTools::changeParentInPlace(*this, *_mainLayer._basket, 10);
    // Raised before check(), which compares the new value: the third medicine takes place 2 and
    // makes the count 3, and that locks the layer.
    const BasketPlace& place = kBasketPlaces[_mainLayer._counts++];
    const Callback completion = _mainLayer.check();
    // Id 7 as the first find lands at 91.8, 90: the place's 70 and a lift of 20.
    line({A::union_({A::jumpTo(0.3, place.point + Vec2{0, liftInBasket(_id)}, 80), A::rotateTo(0.3, place.turn)}),
          A::fn([this, completion] { landInBasket(completion); })});
}

void Medicine::landInBasket(const Callback& completion) {
    soundEffect::playEffect("sfx29803010");
    DispensaryTools::newParticle("lanzi", worldpoint() + Vec2{0, 50}).to(_mainLayer, 1000);
    squash();
    _mainLayer._basket->basketRot();
    // The medicine is now a child of the basket, so its world point is handed to the list, which
    // is not.
    _mainLayer._uibar->moveParticle(_id, worldpoint());
    _mainLayer._curMedicine.reset();
    // Empty for the first two medicines; for the third it starts the wait that ends the scene.
    _mainLayer.checkAfter(completion);
}

void Medicine::squash() {
    DispensaryTools::feedback(*this);
    // A pick-up may cut it short, and the next landing must squash all the same.
    DispensaryTools::isfirst(*this) = false;
}

} // namespace kelvora::dispensarymedicine
