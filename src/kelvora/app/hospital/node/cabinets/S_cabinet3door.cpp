/*
 * Runs one cabinet door that a tap opens or closes, and passes things dropped on it to the cabinet
 * behind. `_status` picks the picture, the position and the way a drop is judged. `_isDoorMove`
 * locks the door from the tap until the end of its animation.
 */
#include "kelvora/app/hospital/node/cabinets/S_cabinet3door.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/cabinets/Joinery.hpp"
#include "kelvora/app/hospital/node/cabinets/S_floor1cabinet3.hpp"
#include "kelvora/app/hospital/node/cabinets/S_toothcabinet.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kCloseDelay = 0.06;
constexpr double kCloseScale = 0.97;
constexpr double kGiveSeconds = 0.1;
constexpr double kRecoverSeconds = 0.05;

} // namespace

S_cabinet3door::S_cabinet3door(const Params& params)
    : StaticNode(params), _imgNamePre(params.text("imgNamePre", "hospital/1/static/cabinet3/door")),
      _isFilpX(params.flag("isFilpX")), _closePos(_position), _openPos(params.point("openPos", _position)) {
    _categoryName = "s_cabinet3door";
    // The anchor sits on the left edge, or on the right edge for a mirrored door.
    _anchor = {_isFilpX ? 1 : 0, 0.5};
    if (_status != Open) _status = Closed;
}

void S_cabinet3door::onRender() {
    StaticNode::onRender();
    flipX(_isFilpX);
    showStatus();
}

bool S_cabinet3door::onTouchBegan2(const Touch&) {
    doorEvent();
    return true;
}

Answer S_cabinet3door::staticJudgeNode(Movable& node) {
    // The tooth cabinet takes precedence; with neither cabinet present, every drop is refused.
    S_baseCupboard* cabinet = mainLayer()._toothcabinet.get();
    if (!cabinet) cabinet = mainLayer()._floor1cabinet3.get();
    if (!cabinet) return Answer::Refused;
    if (_status == Open) return cabinet->staticJudgeNode(node, _tag);
    return node.isRole() ? Answer::Refused : letFall(node);
}

void S_cabinet3door::doorEvent() {
    // `exchange` tests and sets the lock in one step, so a tap during a movement changes nothing.
    if (std::exchange(_isDoorMove, true)) return;
    changeStatus();
    _status == Open ? openDoor() : closeDoor();
}

void S_cabinet3door::openDoor() {
    soundEffect::playEffect("sfx26103033");
    showStatus();
    one(A::fn([this] { _isDoorMove = false; }));
}

void S_cabinet3door::closeDoor() {
    soundEffect::playEffect("sfx26103034");
    // The closed picture appears after 0.06 s, then the door shrinks to 0.97 and returns to
    // `_size`. The lock opens last, about 0.21 s after the tap.
    line({A::delay(kCloseDelay), A::fn([this] { showStatus(); }), A::scaleBy(kGiveSeconds, kCloseScale),
          A::scaleTo(kRecoverSeconds, _size), A::fn([this] { _isDoorMove = false; })});
}

void S_cabinet3door::showStatus() {
    display(D::numbered(_imgNamePre, _status)).p(_status == Open ? _openPos : _closePos);
}

} // namespace kelvora::hospital
