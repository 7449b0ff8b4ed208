/*
 * Runs a basin with a tap stream, waves, sound and floating items, and decides which items may be
 * put in. `waterFlowsOut` starts the stream and the waves, and the waves in turn start the
 * floating; `stopWater` ends all of it. Items can be placed with or without running water.
 */
#include "kelvora/app/hospital/node/entrances/S_entrance_scald.hpp"

#include "host/items/D_cup.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kStreamFoot{108, 94};
constexpr Vec2 kWaveFoot{82, 80};
constexpr double kWaveWidth = 0.9;
constexpr double kLowestFloating = 50;
constexpr double kHighestFloating = 100;

/// Its own pictures, the tip and the tap count too.
constexpr std::size_t kMostChildren = 13;
constexpr Size kLargestItem{95, 80};
constexpr double kWidestWithLoad = 125;
constexpr RectZone kBowl{33, 138, 85, 90};
constexpr double kDeepestDip = 5;

} // namespace

S_entrance_scald::S_entrance_scald(const Params& params)
    : S_baseSecondaryEntrance(activeFor(Treatment::Scald, params)) {
    _categoryName = "s_entrance_scald";
}

void S_entrance_scald::loadOther() {
    S_baseSecondaryEntrance::loadOther();
    D::img(pictureNamed("1_1")).to(*this, 1000).anchor(0, 0);
    _water = WaterStream(*this, {.foot = kStreamFoot, .scale = {1, 1.5}, .z = 401, .splash = kStreamFoot});
    _waves = WaterWaves(*this, kWaveFoot, kWaveWidth);
    // Points at the member `_water`, so the list holds good only as long as this object stays
    // where it is.
    _waters = {&_water};
}

void S_entrance_scald::waterFlowsOut() {
    _isOpen = true;
    _water.start();
    loadWave();
    _waterSound.start(*this);
    for (D_cup* cup : childrenOf<D_cup>()) cup->canAppearWater(*this);
}

void S_entrance_scald::loadWave() {
    // Floating begins in the callback of `rise`, not together with the stream.
    _waves.rise([this] { _floating.start(*this, kLowestFloating, kHighestFloating, Floating::Overlap::Add); });
}

void S_entrance_scald::stopWater() {
    _isOpen = false;
    _water.stop();
    _floating.stop();
    _waves.drain();
    _waterSound.stop(*this);
}

Answer S_entrance_scald::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Interactive);
    const Drop whole(*this, node, DropBox::Whole);
    const bool fits = drop.w <= kLargestItem.w && drop.h <= kLargestItem.h && whole.w <= kWidestWithLoad;
    if (!node.isItem() || !fits || drop.x >= cw() || drop.y <= 0 || childCount() >= kMostChildren)
        return Answer::Refused;

    // An item sinks by half its height, 5 at most. One 60 wide and 40 high is limited to x 63 to
    // 108 and y 80 to 85; one 6 high sinks by 3.
    const double dip = std::min(whole.h / 2, kDeepestDip);
    return drop.limit(kBowl.left + whole.w / 2, kBowl.right - whole.w / 2, kBowl.bottom - dip, kBowl.top - dip).place();
}

void S_entrance_scald::nodeTouchBegan(DynamicNode& item) {
    // Ends the item's running movement, so that it does not pull against the finger.
    item._moveAct.stop();
}

} // namespace kelvora::hospital
