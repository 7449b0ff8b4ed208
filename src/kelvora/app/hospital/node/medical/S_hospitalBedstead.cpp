/*
 * Builds the grown-ups' ward bed from layered parts and switches them between a lowered and a
 * raised position. `showPosition` works on the parts that `loadOther` creates, so it needs them
 * loaded. It swaps three pictures, moves the front and the pillow, and returns the mouth point
 * that belongs to the position.
 */
#include "kelvora/app/hospital/node/medical/S_hospitalBedstead.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/4/static/hospital_bed/bedstead/";
constexpr Size kBox{375, 282};
constexpr double kLowestDrop = 40;
constexpr double kHighestDrop = 200;
constexpr Vec2 kFirstMouth{230, 205};
constexpr Vec2 kShadowShift{-10, -10};
constexpr Vec2 kWheels[] = {{20, 20}, {245, 20}, {360, 150}};

struct Position {
    const char* suffix;
    Vec2 front, mouth;
};
constexpr Position kLowered{".png", {344, 175}, {230, 220}};
constexpr Position kRaised{"_2.png", {340, 215}, {245, 275}};
constexpr Vec2 kLoweredPillow{245, 200};
constexpr Vec2 kRaisedPillow{245, 255};

} // namespace

S_hospitalBedstead::S_hospitalBedstead(const Params& params) : S_wardBed(params) {
    _categoryName = "s_hospitalBedstead";
    _sleepMouthPos = kFirstMouth;
}

void S_hospitalBedstead::loadOther() {
    contentSize(kBox);
    _bedstead = standPart(*this, kFolder + "1.png", {188, 35});
    addPart(*this, kFolder + "2.png", {123, 101}, 999);
    // Hangs on the parent, so its place is reckoned in the parent's space, from the bed's own
    // point.
    standPart(*parent(), kFolder + "shadow.png", point() + kShadowShift, -9999);
    _front = standPart(*this, kFolder + "3.png", kLowered.front, 9);
    _quilt = standPart(*this, kFolder + "4.png", {180, 90}, 8);
    _pillowInitPos = kLoweredPillow;
    _pillow = standPart(*this, kFolder + "5.png", _pillowInitPos);
    loadWheel();
}

void S_hospitalBedstead::loadWheel() {
    int number = 0;
    // The number goes up before it is used, so the pictures run from `1.png` to `3.png`.
    for (const Vec2 wheel : kWheels)
        addPart(*this, kFolder + "wheel/" + std::to_string(++number) + ".png", wheel, -999);
}

Vec2 S_hospitalBedstead::showPosition(bool raised) {
    const Position& position = raised ? kRaised : kLowered;
    // The suffix completes the name: `1.png` when lowered, `1_2.png` when raised.
    _bedstead->display(kFolder + "1" + position.suffix);
    _front->display(kFolder + "3" + position.suffix).p(position.front);
    _quilt->display(kFolder + "4" + position.suffix);
    _pillow->p(raised ? kRaisedPillow : _pillowInitPos);
    return position.mouth;
}

bool S_hospitalBedstead::isInZone(const Drop& drop) const {
    // Both limits are included: y 40 and y 200 are accepted, y 201 is not.
    return drop.y >= kLowestDrop && drop.y <= kHighestDrop;
}

} // namespace kelvora::hospital
