/*
 * Moves a ward bed between two positions and takes its patient along. It registers itself by name
 * with the main layer, and the subclass's showPosition() supplies the picture and the mouth's
 * place.
 */
#include "kelvora/app/hospital/node/medical/S_wardBed.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kLyingScale = 0.7;
constexpr double kLoweredAngle = 20;
/// What is wider would stay hidden behind the bed.
constexpr double kWidestRefused = 150;

} // namespace

S_wardBed::S_wardBed(const Params& params) : S_bed_lateral(params, kLyingScale), _bedName(params.text("bedName")) {
    _status = Lowered;
    _sleepAngle = kLoweredAngle;
}

void S_wardBed::onRender() {
    S_bed_lateral::onRender();
    mainLayer()._beds[_bedName] = *this;
}

NodePriority S_wardBed::getNodePriority() const {
    return {floorDepth(py()), arrival()};
}

void S_wardBed::moveTo(Status status) {
    _status = status;
    _sleepAngle = status == Raised ? 0 : kLoweredAngle;
    _sleepMouthPos = showPosition(status == Raised);
    // The role is placed from _sleepAngle and _sleepMouthPos, so both must already belong to the
    // new position.
    setRolePosAndAngle();
}

Answer S_wardBed::turnAway(Movable& node, const Drop& drop) {
    // A node exactly 150 wide is still refused; a wider one goes to the floor.
    return drop.w > kWidestRefused ? placeFloor(node) : Answer::Refused;
}

} // namespace kelvora::hospital
