/*
 * Toggles a call at each tap: `changeStatus` comes first, and the sound, the picture and the
 * ringing lamp then follow the new `_status`, which the ward screen also polls.
 */
#include "kelvora/app/hospital/node/medical/S_callButton.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/4/static/belt/";
constexpr double kBlinkSeconds = 0.4;

} // namespace

S_callButton::S_callButton(const Params& params) : StaticNode(params) {
    _categoryName = "s_callButton";
    _imgName = kFolder + "call_1.png";
    _ignoreDetect = true;
}

void S_callButton::loadOther() {
    _ringing = addPart(*this, kFolder + "ringing.png", centre(), -1);
    // The blinking goes on even while the button is quiet; `showStatus` merely hides it, so the
    // lamp has to exist before that call.
    _ringing->cycle({A::fadeTo(kBlinkSeconds, 60), A::fadeIn(kBlinkSeconds)});
    showStatus();
}

bool S_callButton::onTouchBegan2(const Touch&) {
    changeStatus();
    soundEffect::playEffect(_status == Calling ? "sfx26115021" : "sfx26102052");
    showStatus();
    return true;
}

void S_callButton::showStatus() {
    display(kFolder + (_status == Calling ? "call_2.png" : "call_1.png"));
    _ringing->visible(_status == Calling);
}

} // namespace kelvora::hospital
