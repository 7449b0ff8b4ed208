/*
 * Shows three keys in a row and passes a newly pressed one to the belt. If the key nearest to the
 * touch is not the lit one, the status changes first, then buttonTouchEvent repaints the keys and
 * calls the belt's controlEvent. initData goes through the same method with the saved status, so
 * that lit key and belt agree from the start.
 */
#include "kelvora/app/hospital/node/kitchen/S_conveyor_button.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/kitchen/S_conveyor_belt.hpp"

namespace kelvora::hospital {
namespace {

using Control = S_conveyor_belt::Control;

const std::string kFolder = "hospital/5/static/conveyor/controller/";
constexpr Vec2 kFirstKey{27, 22};
constexpr double kKeyPitch = 30;
constexpr double kLockSeconds = 0.1;

/// Of two that are equally near, the left one.
int nearestKey(double x) {
    // The keys are at x 27, 57 and 87. At x 42 the rounded value is 0, which gives the left key;
    // at x 43 it is 0.03, which rounds up to the middle one.
    const auto pitches = static_cast<int>(std::ceil((x - kFirstKey.x) / kKeyPitch - 0.5));
    return std::clamp<int>(Control::Left + pitches, Control::Left, Control::Right);
}

} // namespace

S_conveyor_button::S_conveyor_button(const Params& params) : StaticNode(params) {
    _categoryName = "s_conveyor_button";
    _imgName = kFolder + "border.png";
    _ignoreDetect = true;
    _status = std::clamp<int>(params.integer("status", Control::Right), Control::Left, Control::Right);
}

void S_conveyor_button::loadOther() {
    for (int index = Control::Left; index <= Control::Right; ++index) {
        // It has no picture until buttonTouchEvent gives it one.
        _buttons.emplace_back(D::img().to(*this).p(kFirstKey + Vec2{kKeyPitch * (index - 1), 0}));
    }
}

bool S_conveyor_button::onTouchBegan2(const Touch& touch) {
    // For 0.1 seconds after a touch, further ones are consumed without effect.
    if (std::exchange(_isTouch, true)) return true;
    if (const int index = nearestKey(toLocal(touch.point).x); index != _status) {
        changeStatus(index);
        soundEffect::playEffect("17901001");
        buttonTouchEvent(index);
    }
    plan([this] { _isTouch = false; }, kLockSeconds);
    return true;
}

void S_conveyor_button::buttonTouchEvent(int index) {
    for (int key = Control::Left; key <= Control::Right; ++key) {
        _buttons[key - 1]->display(kFolder + std::to_string(key) + (key == index ? "_2.png" : ".png"));
    }
    if (auto* belt = dynamic_cast<S_conveyor_belt*>(holder())) belt->controlEvent(index);
}

} // namespace kelvora::hospital
