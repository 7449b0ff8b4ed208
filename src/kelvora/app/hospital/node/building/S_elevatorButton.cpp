/*
 * Turns a tap into a call for the lift: the button lights, a timer puts the dark picture back
 * after one second, and the main layer's lift is called.
 */
#include "kelvora/app/hospital/node/building/S_elevatorButton.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/building/S_elevator.hpp"

namespace kelvora::hospital {
namespace {

constexpr const char* kDark = "hospital/static/elevator/button/1.png";
constexpr const char* kLit = "hospital/static/elevator/button/2.png";
constexpr double kLitSeconds = 1;
/// It is small for a small finger.
constexpr double kReach = 1.5;

} // namespace

S_elevatorButton::S_elevatorButton(const Params& params) : StaticNode(params) {
    _categoryName = "s_elevatorButton";
    _imgName = kDark;
    _ignoreDetect = true;
}

bool S_elevatorButton::hitTest(Vec2 world) const {
    // Tests against a box 1.5 times the world box, so a near miss still counts.
    return worldBox().scaled(kReach, kReach).contains(world);
}

bool S_elevatorButton::onTouchBegan2(const Touch&) {
    soundEffect::playEffect("sfx26100012");
    display(kLit);
    _lit.replace(plan([this] { display(kDark); }, kLitSeconds));
    // Without a lift the button still sounds and lights.
    if (mainLayer()._elevator) mainLayer()._elevator->call();
    return true;
}

} // namespace kelvora::hospital
