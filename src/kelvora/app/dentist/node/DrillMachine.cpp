/*
 * Runs the drill while a finger holds it. Grabbing it starts the spin and a repeating tick; each
 * tick sends the layer the stroke since the last one, and the answer switches the chips on or off.
 * Letting go and quitting both stop the tick, the spin, the sounds and the chips. The stored
 * actions double as flags for what is running, so repeated starts and stops do nothing.
 */
#include "kelvora/app/dentist/node/DrillMachine.hpp"

#include "duredirodoz/Sound.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {
namespace {

constexpr auto kIdlePicture = "dentist/drill/drill.png";
constexpr Vec2 kTip{10, 165};
constexpr Vec2 kFromFinger{-20, 50};
constexpr double kTickSeconds = 0.1;
constexpr double kSpinUpSeconds = 0.15;

} // namespace

DrillMachine::DrillMachine(MainLayer& layer) : BaseProp(layer, kIdlePicture, kTip, kFromFinger) {}

void DrillMachine::onRender() {
    _ani = make<Flipbook>("dentist/drill/ani/a", 3, 0.1).to(*this, -1).p(kTip).hide();
}

void DrillMachine::onPickUp() {
    BaseProp::onPickUp();
    // The stroke starts afresh here; otherwise the first tick would rub from where the last hold
    // ended.
    _beginPos = workPoint();
}

/// The drill comes to the finger at once and starts to spin.
void DrillMachine::grab(Vec2 world) {
    drillTooth(world.x, world.y);
    openCycle();
}

void DrillMachine::drillTooth(double x, double y) {
    shake();
    // The base must be named, since this class's own movePos() leads back here.
    BaseProp::movePos({x, y});
}

void DrillMachine::onRelease() {
    stopShake();
    stopDrillEffect();
}

void DrillMachine::quitBeforeEvent() {
    stopShake();
    stopDrillEffect();
}

void DrillMachine::openCycle() {
    const auto tick = [this] {
        const Vec2 endPos = workPoint();
        _layer->erasureCavity(_beginPos, endPos) ? loadDrillEffect() : stopDrillEffect();
        // This moves on with or without a hit, so that the strokes join end to end.
        _beginPos = endPos;
    };
    _cycleAct.replace(cycle({A::delay(kTickSeconds), A::fn(tick)}));
}

void DrillMachine::closeCycle() {
    _cycleAct.stop();
}

void DrillMachine::shake() {
    // Every move of the finger comes through here, but the spin starts once.
    if (_shakeAction) return;
    _shakeAction = cycle({A::image("dentist/drill/d", 3, 0.01)});
    soundEffect::playEffect("sfx29803069");
    _soundAction = plan([this] { _workSound.start(); }, kSpinUpSeconds);
}

void DrillMachine::stopShake() {
    closeCycle();
    if (!_shakeAction) return;
    _shakeAction.stop();
    display(kIdlePicture);
    // A hold shorter than the spin-up has not started the working sound yet, so its plan must be
    // cancelled too.
    _soundAction.stop();
    _workSound.stop();
    soundEffect::playEffect("sfx29803071");
}

void DrillMachine::loadDrillEffect() {
    if (_aniAction) return;
    _aniAction = _ani->play();
    _ani->show();
    _particle = emit("yadong1", *this, kTip);
}

void DrillMachine::stopDrillEffect() {
    if (!_aniAction) return;
    _aniAction.stop();
    _ani->hide();
    stopEmitting(_particle);
}

} // namespace kelvora::dentist
