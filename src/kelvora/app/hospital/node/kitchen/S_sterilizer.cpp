/*
 * Places low items on two racks and plays the lamp show of the cabinet. The door drives the show:
 * it calls hideAction on shutting and showIdle on opening. Cabinet and door hold references to
 * each other, both set in initData. Standing items are kept out of detection, and nodeTouchBegan
 * turns it on again for the one that is touched.
 */
#include "kelvora/app/hospital/node/kitchen/S_sterilizer.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/kitchen/S_sterilizer_door.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/5/static/cabinet/sterilizer/";

struct Rack {
    RectZone zone;
    /// Its items' z is this less their height.
    double depth;
};

constexpr Rack kUpperRack{{10, 135, 70, 75}, 700};
constexpr Rack kLowerRack{{10, 135, 8, 15}, 100};
constexpr double kBetweenRacks = 40;
constexpr double kHighestDrop = 130;
constexpr double kTallestItem = 50;

constexpr Vec2 kLamps{65, 115};
constexpr double kPartitionDepth = 500;
constexpr double kFrontDepth = 999;
constexpr double kBlinkSeconds = 0.1;
constexpr int kPulses = 5;
constexpr double kPulseSeconds = 1;

} // namespace

S_sterilizer::S_sterilizer(const Params& params) : StaticNode(params) {
    _categoryName = "s_sterilizer";
    _imgName = kFolder + "master.png";
}

void S_sterilizer::loadOther() {
    D::img(kFolder + "mask.png").to(*this, kFrontDepth).anchor(0.5, 0).p(cw() / 2, 0);
    D::img(kFolder + "apart.png").to(*this, kPartitionDepth).p(68, 76.7);
    _light1 = D::img(kFolder + "light1.png").to(*this, kFrontDepth + 1).p(kLamps);
    _light2 = D::img(kFolder + "light2.png").to(*this, kFrontDepth).p(kLamps).opacity(0);
    _light3 = D::img(kFolder + "light3.png").to(*this, kFrontDepth - 1).p(65, 64.4).opacity(0);
}

void S_sterilizer::initData() {
    childNotDetect(*this);
    // The sparkle and the door's link back to the cabinet must both exist before the door shows
    // its status, which uses them.
    loadDisinfectParticle();
    // A cabinet without a door child fails here, as at() throws on an empty list.
    _door = childrenOf<S_sterilizer_door>().at(0);
    _door->_sterilizer = *this;
}

void S_sterilizer::loadDisinfectParticle() {
    _particle = Tool::createParticle("guiziqilz", *this).p(centre()).z(kPartitionDepth);
}

bool S_sterilizer::onTouchBegan2(const Touch& touch) {
    return _door->onTouchBegan2(touch);
}

// The racks

Answer S_sterilizer::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Whole);
    if (!_door->isOpen() || drop.x < 0 || drop.x > cw()) return Answer::Refused;
    // A drop at exactly y 40 belongs to neither rack and is refused, as is an item exactly 50
    // high.
    if (!node.isItem() || drop.h >= kTallestItem || drop.y == kBetweenRacks || drop.y >= kHighestDrop) {
        return Answer::Refused;
    }
    const Rack& rack = drop.y > kBetweenRacks ? kUpperRack : kLowerRack;
    drop.into(rack.zone);
    // On the upper rack a y of 72.5 gives 627.5, rounded down to 627, in front of the partition at
    // 500. On the lower rack a y of 10 gives 90, behind it.
    drop.place({.z = std::floor(rack.depth - drop.y), .high = 5});
    Tool::cascadeSetIgnoreDetect(node);
    return Answer::Handled;
}

void S_sterilizer::nodeTouchBegan(DynamicNode& item) {
    childCanDetect(item);
}

void S_sterilizer::childNotDetect(Node& node) {
    for (Node* child : node.children()) Tool::cascadeSetIgnoreDetect(*child);
}

void S_sterilizer::childCanDetect(Node& node) {
    Tool::cascadeSetIgnoreDetect(node, false);
}

// The lamps

void S_sterilizer::hideAction() {
    // Starting from idle clears the steps and pulses of a cycle that is still running.
    showIdle();
    // The working lamp lies one step behind the idle one, so it can be fully lit at once and shows
    // only as the other fades.
    _light2->opacity(255);
    const Step off = A::fadeOut(kBlinkSeconds);
    const Step on = A::fadeIn(kBlinkSeconds);
    // Five fades of 0.1 seconds end with the idle lamp off. The inside then pulses for 5 seconds
    // while this line waits, and five more fades bring the lamp back, about 6 seconds in all. The
    // odd number of fades is what makes each group end in the opposite state.
    _light1->line({off, on, off, on, off, A::fn([this] { disinfectLightAction(*_light3); }),
                   A::delay(kPulses * kPulseSeconds), on, off, on, off, on, A::fn([this] { _light2->opacity(0); })});
}

void S_sterilizer::showIdle() {
    // The line has to stop first, or its callback could still start the pulse after the lamps were
    // reset.
    _light1->stopAllActions();
    _light1->opacity(255);
    _light2->opacity(0);
    stopDisinfectLightAction(*_light3);
}

void S_sterilizer::disinfectLightAction(Node& lamp) {
    // The handle is kept so that opening the door can stop the pulse midway.
    _disinfectAct = lamp.cycle({A::fadeIn(kPulseSeconds / 2), A::fadeOut(kPulseSeconds / 2)}, kPulses);
}

void S_sterilizer::stopDisinfectLightAction(Node& lamp) {
    _disinfectAct.stop();
    lamp.opacity(0);
}

} // namespace kelvora::hospital
