/*
 * Shows a wide picture through a clipping region and slides it from stop to stop. `loadOther` puts
 * the monitor where `S_camera` finds it, so `shotMove` is reached both from a sweep and from a
 * tap.
 */
#include "kelvora/app/hospital/node/leisure/S_cameraScreen.hpp"

#include "engine/scene/ClippingRegion.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/2/static/camera_screen/";
constexpr Rect kGlass{11, 21, 148, 88};
/// How far the view has slid along at each stop, as a part of the whole way.
constexpr std::array kStops{0.0, 0.5, 1.0, 0.5};
constexpr double kPanSeconds = 2;
constexpr Vec2 kRecordingLamp{24, 97};
constexpr double kBlinkSeconds = 0.6;

} // namespace

S_cameraScreen::S_cameraScreen(const Params& params) : StaticNode(params) {
    _categoryName = "s_cameraScreen";
    _imgName = kFolder + "frame.png";
    _ignoreDetect = true;
}

void S_cameraScreen::loadOther() {
    mainLayer()._cameraScreen = *this;
    Node& glass = make<ClippingRegion>(kGlass).to(*this, -1);
    _shot = addPart(glass, kFolder + "shot.png", {kGlass.x, kGlass.y}).anchor(0, 0);
    addPart(*this, kFolder + "lamp.png", kRecordingLamp).cycle({A::fadeOut(kBlinkSeconds), A::fadeIn(kBlinkSeconds)});
}

bool S_cameraScreen::onTouchBegan2(const Touch&) {
    // Only taps wait for a pan to end; a sweep of the camera replaces it with one to the next
    // stop.
    if (_panAct) return true;
    soundEffect::playEffect("sfx26115034");
    shotMove();
    return true;
}

void S_cameraScreen::shotMove() {
    _stop = (_stop + 1) % kStops.size();
    // The way to slide is what the view is wider than the glass. For a view 348 wide it is 200, so
    // the stop 0.5 gives x = 11 - 100 = -89, and 1 gives -189, where the right edges of view and
    // glass meet at 159.
    const Vec2 target{kGlass.x - kStops.at(_stop) * (_shot->cw() - kGlass.w), kGlass.y};
    _panAct.replace(_shot->one(A::easing(A::sineInOut, A::moveTo(kPanSeconds, target))));
}

} // namespace kelvora::hospital
