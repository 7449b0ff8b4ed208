/*
 * Builds the children's ward bed and switches it between a lowered and a raised position.
 * `showPosition` needs the parts from `loadOther`; unlike the grown-ups' bed, it changes the
 * pillow's picture as well as its place. `isInZone` sets a lower limit for drops, and
 * `judgeDynamicNode` adds an upper one.
 */
#include "kelvora/app/hospital/node/medical/S_hospitalChildBed.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/4/static/hospital_bed/child_bed/";
constexpr double kLowestDrop = 40;
constexpr double kHighestItemDrop = 200;

struct Position {
    const char* suffix;
    Vec2 mouth;
};
constexpr Position kLowered{".png", {220, 200}};
constexpr Position kRaised{"_2.png", {210, 220}};
constexpr Vec2 kLoweredPillow{218, 185};
constexpr Vec2 kRaisedPillow{218, 205};

} // namespace

S_hospitalChildBed::S_hospitalChildBed(const Params& params) : S_wardBed(params) {
    _categoryName = "s_hospitalChildBed";
    _imgName = kFolder + "0.png";
    // The same point that `showPosition(false)` returns, so the bed starts out as lowered.
    _sleepMouthPos = kLowered.mouth;
}

void S_hospitalChildBed::loadOther() {
    standPart(*this, kFolder + "0_1.png", {147, 73});
    _bedstead = standPart(*this, kFolder + "1.png", {207, 149});
    addPart(*this, kFolder + "2.png", {108, 100}, 999);
    addPart(*this, kFolder + "0_2.png", {239, 245}, 1);
    _quilt = standPart(*this, kFolder + "4.png", {155, 88}, 8);
    // Kept as the place to which the pillow returns from the raised one, which is 20 higher.
    _pillowInitPos = kLoweredPillow;
    _pillow = standPart(*this, kFolder + "5.png", _pillowInitPos);
}

Vec2 S_hospitalChildBed::showPosition(bool raised) {
    const Position& position = raised ? kRaised : kLowered;
    _bedstead->display(kFolder + "1" + position.suffix);
    _quilt->display(kFolder + "4" + position.suffix);
    _pillow->display(kFolder + "5" + position.suffix).p(raised ? kRaisedPillow : _pillowInitPos);
    return position.mouth;
}

bool S_hospitalChildBed::isInZone(const Drop& drop) const {
    return drop.y >= kLowestDrop;
}

bool S_hospitalChildBed::judgeDynamicNode(const Drop& drop) const {
    // The limit itself is too high: y 200 fails, while y 199 goes on to the base class's test.
    return drop.y < kHighestItemDrop && S_wardBed::judgeDynamicNode(drop);
}

} // namespace kelvora::hospital
