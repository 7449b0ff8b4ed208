/*
 * Lets the child drag a medicine out of the basket and drop it on the bag. A touch lifts it into
 * the main layer, and the release tests it against the bag: a miss flies it back to its old place,
 * a hit sends it to the bag's mouth, down inside, and on to the tick on the computer. _canMove is
 * cleared at the release and set again at the end of the flight back, so a bagged medicine stays
 * put. The layer keeps two counts, one for throws and one for landings.
 */
#include "kelvora/app/dispensary/node/Medicine.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/T.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/dispensary/node/Bag.hpp"
#include "kelvora/app/dispensary/node/Basket.hpp"
#include "kelvora/app/dispensary/node/Computer.hpp"
#include "kelvora/app/dispensarymedicine/Config.hpp"
#include "kelvora/com/tools/Effects.hpp"
#include "kelvora/com/tools/Maths.hpp"
#include "kelvora/com/tools/Nodes.hpp"
#include "kelvora/com/tools/Squashes.hpp"

namespace kelvora::dispensary {

namespace {

constexpr double kScale = 1.1;
/// From the finger to the medicine's bottom centre.
constexpr Vec2 kGrip{0, -30};
constexpr double kHeldZ = 1000;
/// Behind the front of the bag.
constexpr double kInsideZ = 1;
constexpr Vec2 kBagMouth{160, 230};
/// From the middle of the bag, in the order of the throws.
constexpr std::array<double, 3> kBagShifts{0, -75, 75};

} // namespace

Medicine::Medicine(MainLayer& layer, int id, const Place& place)
    : Sprite(dispensarymedicine::Config::shelfImage(id)), _id(id), _mainLayer(layer), _oldPos(place.oldPos),
      _oldAngle(place.oldAngle) {
    anchor(0.5, 0).p(_oldPos).rotate(_oldAngle).scale(kScale).bindTouch();
}

BeganSign Medicine::onTouchBegan(const Touch& touch) {
    if (_mainLayer._lock || !_canMove) return SIGN_TOUCH_BEGAN_REFUSED;
    _mainLayer._basket->stopGuide();
    _mainLayer._bag->bagtScale(true);
    DispensaryTools::settle(*this, kScale);
    DispensaryTools::changeParent(*this, _mainLayer, touch.point + kGrip, kHeldZ);
    // It may lie tilted in the basket but is held upright; jumpToOldPos() turns it back to
    // _oldAngle.
    rotate(0);
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

MovedSign Medicine::onTouchMoved(const Touch& touch) {
    p(touch.point + kGrip);
    zv::si::Tool::limitRectMove({.node = this});
    return SIGN_TOUCH_MOVED_GO_ON;
}

void Medicine::onTouchEnded(const Touch&) {
    _mainLayer._bag->bagtScale();
    detectCollision();
}

void Medicine::detectCollision() {
    _canMove = false;
    const DispensaryTools::Collision overBag{
        .node1 = this, .node2 = _mainLayer._bag, .factorNode2Y = 1.5, .offsetPos2 = {35, 80}};
    if (DispensaryTools::detectCollision(overBag)) return jumpToBag();
    jumpToOldPos();
}

void Medicine::jumpToOldPos() {
    // It flies above the basket's other children, and takes its own z again on landing.
    DispensaryTools::changeParentInPlace(*this, *_mainLayer._basket, 9999);
    const auto land = [this] { DispensaryTools::feedback(z(_oldZIndex)); };
    const auto offer = [this] {
        _canMove = true;
        _mainLayer._basket->guide();
    };
    // It can be taken again 0.8 s after the release: 0.3 s of flight, then a pause of 0.5 s.
    line({A::union_({A::jumpTo(0.3, _oldPos, 100), A::rotateTo(0.3, _oldAngle)}), A::fn(land), A::delay(0.5),
          A::fn(offer)});
}

void Medicine::jumpToBag() {
    // Counted at the throw and not at the landing, so that two medicines in the air at once get
    // different places: the first falls to the middle, the second 75 to the left, the third 75 to
    // the right. at() throws on a fourth.
    const double shift = kBagShifts.at(_mainLayer._counts2++);
    T::removeOrder(_mainLayer._basket->_medicineT, Ref(*this));
    // Its parent is still the layer, so the mouth is turned from the bag's coordinates into world
    // ones.
    line({A::jumpTo(0.2, _mainLayer._bag->toWorld(kBagMouth), 40), A::fn([this, shift] { dropIntoBag(shift); })});
}

void Medicine::dropIntoBag(double shift) {
    soundEffect::playEffect(RD::number(1, 100) % 2 == 0 ? "sfx29803015" : "sfx29803016");
    Bag& bag = *_mainLayer._bag;
    DispensaryTools::changeParentInPlace(*this, bag, kInsideZ);
    line({A::moveTo(0.3, {bag.cw() / 2 + shift, 20}), A::fn([this] { landInBag(); })});
}

void Medicine::landInBag() {
    _mainLayer._computer->loadTick(_id);
    bagShake();
    DispensaryTools::newParticle("zhuangdai1", worldpoint() + Vec2{0, ch() / 2}).to(_mainLayer, 1000);
    DispensaryTools::feedback(*this);
    // Counted on landing, before the layer checks for the finish, so the check includes this
    // medicine.
    ++_mainLayer._counts;
    _mainLayer.checkFinish();
}

void Medicine::bagShake() const {
    DispensaryTools::feedback(*_mainLayer._bag, 0.8);
}

} // namespace kelvora::dispensary
