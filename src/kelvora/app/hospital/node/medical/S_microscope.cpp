/*
 * Squashes the prop on a tap, opens the microscope popup when the squash ends, and leaves drops to
 * whatever holds the prop.
 */
#include "kelvora/app/hospital/node/medical/S_microscope.hpp"

#include "host/services/EventStats.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kWide{1.03, 0.97};
constexpr Vec2 kTall{0.97, 1.03};

} // namespace

S_microscope::S_microscope(const Params& params) : StaticNode(params) {
    _categoryName = "s_microscope";
}

void S_microscope::loadOther() {
    addPart(*this, "hospital/1/static/microscope/2.png", {33, 14}, -1).scale(1.3, 1.45);
}

bool S_microscope::onTouchBegan2(const Touch&) {
    // The flag stays set until the squash has run out, so taps in between are swallowed and do not
    // open a second popup.
    if (std::exchange(_isTouch, true)) return true;
    eventStats::recordlufterk252();
    soundEffect::playEffect("sfx26122044");
    line({squashStep(_size, {kWide, kTall}), A::fn([this] {
              _isTouch = false;
              mainLayer().loadMicroscopePopup();
          })});
    return true;
}

Answer S_microscope::staticJudgeNode(Movable& node) {
    // On a bench the bench's answer counts; with no holder the node goes to the floor.
    if (LifeNode* bench = holder()) return bench->staticJudgeNode(node);
    node.placeFloor();
    return Answer::Handled;
}

} // namespace kelvora::hospital
