/*
 * Shows a looping picture sequence between a backdrop and a frame, and lets a tap turn it on or
 * off. Loading builds the parts and starts the loop, then undoes that if `_status` is Off. Later
 * taps pass through updateStatus(), which picks the change from the old status.
 */
#include "kelvora/app/hospital/node/leisure/S_tv1.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/leisure/Motions.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/4/static/tv/";
constexpr Vec2 kScreenOffset{-1, 1};
constexpr Vec2 kFigure{60, 110};
constexpr double kFrameZ = 999;
constexpr int kFrames = 13;
constexpr double kFrameSeconds = 0.1;
constexpr double kBounceSwell = 1.02;
constexpr double kBounceBeat = 0.1;

} // namespace

S_tv1::S_tv1(const Params& params) : StaticNode(params) {
    _categoryName = "s_tv1";
    _imgName = kFolder + "1.png";
    _anchor = {0.5, 0.5};
    _ignoreDetect = true;
}

void S_tv1::loadOther() {
    mainLayer()._tv = *this;
    _bg = addPart(*this, kFolder + "3.png", centre() + kScreenOffset);
    _role = addPart(*this, kFolder + "act/1_1.png", kFigure);
    activeEvnet();
    addPart(*this, kFolder + "2.png", centre(), kFrameZ);
    // Closing hides the backdrop and the figure, so it has to wait until both have been made.
    if (_status == Off) closeTv();
}

bool S_tv1::onTouchBegan2(const Touch&) {
    // Taps during the bounce are consumed without effect; the end of the bounce unlocks the set.
    if (std::exchange(_isTouch, true)) return true;
    soundEffect::playEffect("sfx26102052");
    line({thump(_size, kBounceSwell, kBounceBeat), A::fn([this] { _isTouch = false; })});
    updateStatus();
    return true;
}

void S_tv1::updateStatus() {
    soundEffect::playEffect(_status == On ? "sfx26101033" : "sfx26101032");
    // Both choices read the status that is being left, so changeStatus() must come last.
    _status == On ? closeTv() : openTv();
    changeStatus();
}

void S_tv1::powerOnAni() {
    _bg->show();
    activeEvnet();
}

void S_tv1::powerOffAni() {
    _bg->hide();
    _role->hide();
    // Without this stop, the next round of the loop would show the figure again, as its first step
    // is a show.
    unActiveEvnet();
}

void S_tv1::activeEvnet() {
    _roleAct.replace(_role->cycle({A::show(), A::image(kFolder + "act/1_", kFrames, kFrameSeconds)}));
}

} // namespace kelvora::hospital
