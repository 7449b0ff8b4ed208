/*
 * Plays a column of water in three phases, growing, flowing in a loop and dripping off, with a
 * splash that joins once the column is full. Both sprites are made hidden by the constructor;
 * `start` and `stop` first clear whatever runs on them, so either may come at any moment.
 */
#include "host/props/water/WaterStream.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"

namespace host {
namespace {

using namespace duredirodoz;

constexpr double kFrameSeconds = 0.1;
/// The column grows up to the first of these, flows between it and the second, and drips off from the third.
constexpr int kFlowingFrame = 3;
constexpr int kLastFlowingFrame = 8;
constexpr int kLastFrame = 10;

constexpr const char* kSplash = "hospital/2/static/sink/waterflower/";
constexpr int kSplashFrames = 7;
constexpr double kSplashDepth = 401;

} // namespace

WaterStream::WaterStream(Node& basin, const Look& look) : _frames(look.frames) {
    _water = D::img(D::numbered(_frames, 1)).to(basin, look.z);
    _water->anchor(0.5, 0).p(look.foot).scale(look.scale.x, look.scale.y).hide();
    if (look.splash) _waterFlower = D::img(D::numbered(kSplash, 1)).to(basin, kSplashDepth).p(*look.splash).hide();
}

void WaterStream::start() {
    _openTag = true;
    stopSplash();
    // A drip-off still under way ends by hiding the column, which would blank the new stream.
    _water->stopAllActions();
    // Copies the reference instead of capturing `this`, since a stream kept in a vector may change
    // its address before the splash is due.
    const auto splash = [flower = _waterFlower] {
        if (flower) flower->show().cycle({A::image(kSplash, kSplashFrames, kFrameSeconds)});
    };
    _water->show().line({A::image(_frames, kFlowingFrame, kFrameSeconds), A::fn(splash),
                         A::cycle({A::imageRange(_frames, kFlowingFrame, kLastFlowingFrame, kFrameSeconds)})});
}

void WaterStream::stop() {
    _openTag = false;
    stopSplash();
    _water->stopAllActions();
    // Frames run backwards from 10 to 3, and only then is the column hidden.
    _water->line({A::imageRange(_frames, kLastFrame, kFlowingFrame, kFrameSeconds), A::hide()});
}

void WaterStream::stopSplash() {
    if (_waterFlower) _waterFlower->hide().stopAllActions();
}

} // namespace host
