/*
 * Opens and shuts a lower cupboard and answers for what is dropped on its door. The status selects
 * both the picture and the position, and `onExitTransitionStart` stores it when the floor is left.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinet3door.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_floor1cabinet3.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_toothcabinet.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kCloseDelay = 0.06;
constexpr double kCloseScale = 0.97;

} // namespace

S_cabinet3door::S_cabinet3door(const Params& params)
    : S_baseDoor(params, Open, Saving::WhenLeft),
      _imgNamePre(params.text("imgNamePre", "hospital/1/static/cabinet3/door")), _isFilpX(params.flag("isFilpX")),
      _closePos(_position), _openPos(params.point("openPos", _position)) {
    _categoryName = "s_cabinet3door";
    // A mirrored door hangs by its right edge, others by their left.
    _anchor = {_isFilpX ? 1 : 0, 0.5};
}

void S_cabinet3door::onRender() {
    StaticNode::onRender();
    flipX(_isFilpX);
    showStatus();
}

Answer S_cabinet3door::staticJudgeNode(Movable& node) {
    S_baseCupboard* cabinet = mainLayer()._toothcabinet.get();
    if (!cabinet) cabinet = mainLayer()._floor1cabinet3.get();
    if (!cabinet) return Answer::Refused;
    // Passing `_tag` limits the drop to the cupboard behind this door. Shut, the door lets things
    // fall and refuses roles.
    if (isOpen()) return cabinet->staticJudgeNode(node, _tag);
    return node.isRole() ? Answer::Refused : letFall(node);
}

void S_cabinet3door::openDoor() {
    soundEffect::playEffect("sfx26103033");
    showStatus();
    doorMotion(A::delay(0));
}

void S_cabinet3door::closeDoor() {
    soundEffect::playEffect("sfx26103034");
    // The shut picture appears after 0.06 seconds, and the slam then plays on it.
    doorMotion(A::line({A::delay(kCloseDelay), A::fn([this] { showStatus(); }), slamStep(_size, kCloseScale)}));
}

void S_cabinet3door::showStatus() {
    display(D::numbered(_imgNamePre, _status)).p(isOpen() ? _openPos : _closePos);
}

} // namespace kelvora::hospital
