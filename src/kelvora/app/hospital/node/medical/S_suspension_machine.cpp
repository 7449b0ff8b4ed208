/*
 * Holds up to two tubes under a lid and recolours them in a timed run. A tap switches the lid and,
 * if a slot is taken, starts the shaking and the progress bar; finishRun() then recolours the
 * glasses and switches the lid back. The slot flags live here but are read and saved through
 * TubeHolder, which gets their address in the constructor. _squash and _run together lock out taps
 * while either is going.
 */
#include "kelvora/app/hospital/node/medical/S_suspension_machine.hpp"

#include "host/items/medical/LabGlass.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/helpers/S_normal.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/1/static/suspension/";
constexpr Size kBox{105, 120};
constexpr Vec2 kPlate{70, 22.4};
constexpr Size kPanel{105, 36};

constexpr std::array kSlotX{40.0, 59.0};
constexpr double kTubeTop = 62;

constexpr double kRunSeconds = 2.5;
constexpr double kDrainSeconds = 0.5;
constexpr int kShakes = 25;
constexpr double kShakeSeconds = kRunSeconds / kShakes / 2;

} // namespace

S_suspension_machine::S_suspension_machine(const Params& params)
    : TubeHolder(params, "seatConfig"), _isOpen(params.flag("isOpen", true)),
      _seatConfig(loadFlags(kSlotX.size(), false)) {
    _categoryName = "s_suspension_machine";
    // The base is built before _seatConfig exists, so it can be given the field only here, ahead
    // of any call to isTaken() or slotCount().
    keepFlagsIn(_seatConfig);
}

void S_suspension_machine::loadOther() {
    contentSize(kBox);
    addPart(*this, kFolder + "shadow.png", {50.1, 30.1}, -1).scale(1.35);
    addPart(*this, kFolder + "1.png", {49.9, 34.5}, 1);
    addPart(*this, kFolder + "2.png", {49.4, 58.5}, 1).scale(1.3);
    addPart(*this, kFolder + "mask.png", {51.1, 29.6}, 999);
    addPart(*this, kFolder + "btn1.png", {34.5, 22.8}, 999);
    addPart(*this, kFolder + "light.png", {87.9, 9.4}, 9999);
    // Created without a picture or place; showLid() supplies both, from initData() on.
    _lid = addPart(*this, {}, {});

    Sprite& plate = addPart(*this, kFolder + "floor.png", kPlate, 9999);
    _progressBar = Tool::createProgressBar(kFolder + "progress.png", {{0, 0.5}, {1, 0}}).to(plate, 1).p(plate.centre());
    addPart(*this, kFolder + "cover.png", kPlate, 9999);

    // The tubes reach down behind the panel; a finger on its button must not pull one out.
    LifeTool::loadUI<S_normal>({{"contentSize", kPanel}, {"anchor", Vec2{}}, {"z", 10000}}, *this)
        .forwardTouchesTo(*this);
}

void S_suspension_machine::showLid() {
    if (_isOpen) {
        _lid->display(kFolder + "lid1.png").p(39.6, 98.2).z(1);
    } else {
        _lid->display(kFolder + "lid2.png").p(50, 56).z(10001);
    }
    // With the lid closed, the children are shut off from touches and detection, so a tap lands on
    // the machine and pulls no tube out.
    for (Node* child : children()) {
        Tool::cascadeSetIgnoreDetect(*child, !_isOpen);
        Tool::cascadeSetIgnoreTouch(*child, !_isOpen);
    }
}

void S_suspension_machine::changeStatus(std::optional<int>) {
    _isOpen = !_isOpen;
    showLid();
    soundEffect::playEffect(_isOpen ? "sfx26149018" : "sfx26149017");
    LifeTool::saveNodeInfo(*this, "isOpen", _isOpen);
}

Answer S_suspension_machine::staticJudgeNode(Movable& node) {
    // Slot 1 is filled first. If both are taken, this picks 2 and the next line refuses the node.
    const int slot = isTaken(1) ? 2 : 1;
    if (!canPut(node) || isTaken(slot)) return Answer::Refused;
    // The tops line up at y 62 whatever the tube's height: one 50 high stands at y 12.
    Drop(*this, node, DropBox::Own).at({kSlotX[slot - 1], kTubeTop - node.ch()}).place();
    // The flag has to be set before occupy(), which saves the flags together with the tube's slot.
    setSeatConfig(slot);
    occupy(slot, node);
    // Under a closed lid the newcomer is out of reach like the others.
    showLid();
    return Answer::Handled;
}

bool S_suspension_machine::onTouchBegan2(const Touch&) {
    if (_squash || _run) return true;
    // The lid switches even when the machine is empty. With a run it switches twice, here and in
    // finishRun(), and so ends as it was before the tap.
    changeStatus();
    touchEvent();
    openMachine();
    return true;
}

void S_suspension_machine::touchEvent() {
    _squash = one(squashStep(_size, {{1.1, 0.9}}));
}

void S_suspension_machine::openMachine() {
    if (!isTaken(1) && !isTaken(2)) return;
    soundEffect::playEffect("sfx26128010");

    ProgressBar& bar = *_progressBar;
    // The bar drains for half a second after the run is over, when a new tap may already start
    // another; the old drain would then fight the new filling.
    bar.stopAllActions();
    bar.line({A::tween(kRunSeconds, [&bar](double share) { bar.percentage(100 * share); }),
              A::tween(kDrainSeconds, [&bar](double share) { bar.percentage(100 * (1 - share)); })});
    _run = line({A::cycle({A::moveBy(kShakeSeconds, {1, 0}), A::moveBy(kShakeSeconds, {-1, 0})}, kShakes),
                 A::fn([this] { finishRun(); })});
}

void S_suspension_machine::finishRun() {
    // The colour is drawn anew for each glass, so two tubes can come out different.
    for (LabGlass* glass : childrenOf<LabGlass>()) glass->changeColor1(RD::number(1, LabGlass::_colorTab.size()));
    Tool::createParticle("huanzhuang1", *this).p(centre()).z(999).scale(0.6);
    changeStatus();
}

} // namespace kelvora::hospital
