/*
 * Takes the bag from its arrival to the handover. enter slides it in and releases the medicines;
 * once the layer sets _canMove, a sideways swipe starts packaging, which plays the tying film and
 * calls bagStep2. When the camera is back the layer calls jumpToRole, and only after that can the
 * card be pulled.
 */
#include "kelvora/app/dispensary/node/Bag.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/app/dispensary/node/Basket.hpp"
#include "kelvora/app/dispensary/node/Card.hpp"
#include "kelvora/com/tools/Effects.hpp"
#include "kelvora/com/tools/Squashes.hpp"

namespace kelvora::dispensary {

namespace {

constexpr const char* kBackFrames = "dispensary/card/action/bottom/";
constexpr const char* kFrontFrames = "dispensary/card/action/front/";
constexpr int kFrames = 17;
constexpr double kFrameSeconds = 0.05;
constexpr const char* kArrow = "dispensary/card/props/arrow.png";
constexpr Vec2 kArrowAnchor{0.51, 0.53};
constexpr double kSwipeDistance = 25;

} // namespace

// The sprite itself is the back of the bag and _front a child above it, so a change of look needs
// both.
Bag::Bag(MainLayer& layer) : Sprite(D::numbered(kBackFrames, 1)), _mainLayer(layer) {
    _front = D::img(D::numbered(kFrontFrames, 1)).to(*this, 99).p(centre());
    bindTouch();
}

void Bag::enter() {
    const auto begin = [this] {
        _mainLayer._lock = false;
        _mainLayer._basket->guide();
    };
    line({A::easing(A::backOut, A::moveTo(0.6, {300 + X_OFFSET, py()})), A::fn(begin)});
}

void Bag::bagtScale(bool grow) {
    if (DispensaryTools::isfirst(*this)) return;
    // Ends the last change first, so that growing and shrinking do not pull at once. The scale
    // goes between about 0.83 and 0.92.
    stopBagtScale();
    _scaleAct = one(A::scaleTo(0.1, grow ? 1.1 * kScale : kScale));
}

void Bag::guide() {
    stopGuide();
    // The unseen holder flattens the turning picture, so that it seems to lie on the bag.
    _arrow = D::img(kArrow).to(_mainLayer, 9999).anchor(kArrowAnchor).opacity(0).scale(1.3, 0.65);
    _arrow->p(toWorld({cw() / 2, 269.38}));
    D::img(kArrow).to(*_arrow).anchor(kArrowAnchor).p(_arrow->centre()).cycle({A::rotateBy(1, 200)});
}

BeganSign Bag::onTouchBegan(const Touch& touch) {
    if (!_canMove) return SIGN_TOUCH_BEGAN_REFUSED;
    _touchPos = touch.point;
    return SIGN_TOUCH_BEGAN_SWALLOWS;
}

// Either direction counts: from x 300 a finger at 325 does nothing yet, while one at 326 or 274
// ties the bag. Clearing _canMove then refuses later touches, so it is tied once.
MovedSign Bag::onTouchMoved(const Touch& touch) {
    // However slowly: only the way from where the touch began counts.
    if (std::abs(touch.point.x - _touchPos.x) <= kSwipeDistance) return SIGN_TOUCH_MOVED_GO_ON;
    stopGuide();
    packaging();
    _canMove = false;
    return SIGN_TOUCH_MOVED_STOP;
}

void Bag::packaging() {
    soundEffect::playEffect("sfx29803017");
    DispensaryTools::feedback(*this);
    const auto tied = [this] {
        soundEffect::playEffect("sfx29803018");
        DispensaryTools::newParticle("zhuangdai2", centre()).to(*this, _front->z());
    };
    // Front and back both run 17 frames of 0.05 seconds, so they stay in step and end after 0.85.
    _front->one(A::image(kFrontFrames, kFrames, kFrameSeconds));
    line({A::image(kBackFrames, kFrames, kFrameSeconds), A::fn(tied), A::delay(1),
          A::fn([this] { _mainLayer.bagStep2(); })});
}

void Bag::jumpToRole() {
    soundEffect::playEffect("sfx29803019");
    _mainLayer.roleTakeCardOver();
    const auto handedOver = [this] {
        // Behind the desk.
        z(9);
        // Set only now, so that the card cannot be pulled before the bag is handed over.
        _mainLayer._card->_canMove = true;
        _mainLayer._card->guide();
    };
    line({A::union_({A::jumpTo(0.3, {700 + X_OFFSET, 200}, 150), A::scaleTo(0.3, 0.4)}), A::fn(handedOver),
          A::moveBy(0.3, {0, -150}), A::hide()});
}

} // namespace kelvora::dispensary
