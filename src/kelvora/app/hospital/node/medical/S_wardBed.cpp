#include "kelvora/app/hospital/node/medical/S_wardBed.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/BedButton.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kLyingScale = 0.7;
constexpr double kLoweredAngle = 20;
/// What is wider would stay hidden behind the bed.
constexpr double kWidestRefused = 150;
/// From the bed's bottom right corner to where a visitor stands, clear of the patient and of the buttons.
constexpr Vec2 kBedside{-10, -25};

} // namespace

S_wardBed::S_wardBed(const Params& params) : S_bed_lateral(params, kLyingScale), _bedName(params.text("bedName")) {
    _status = Lowered;
    _sleepAngle = kLoweredAngle;
}

void S_wardBed::onRender() {
    S_bed_lateral::onRender();
    mainLayer()._beds[_bedName] = *this;
}

void S_wardBed::initData() {
    // The button keeps the position. It is asked first, or a patient who sits up would nod off and drop its toy.
    for (BedButton* button : childrenOf<BedButton>()) button->initData();
    S_bed_lateral::initData();
}

NodePriority S_wardBed::getNodePriority() const {
    return {floorDepth(py()), arrival()};
}

void S_wardBed::moveTo(Status status) {
    _status = status;
    _sleepAngle = status == Raised ? 0 : kLoweredAngle;
    _sleepMouthPos = showPosition(status == Raised);
    setRolePosAndAngle();
}

Answer S_wardBed::turnAway(Movable& node, const Drop& drop) {
    if (node.isRole() && _role && drop.isOver() && isInZone(drop)) {
        node.placeFloor(parent()->toLocal(toWorld(Vec2{cw(), 0} + kBedside)));
        return Answer::Handled;
    }
    return drop.w > kWidestRefused ? placeFloor(node) : Answer::Refused;
}

} // namespace kelvora::hospital
