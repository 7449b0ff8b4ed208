#include "host/props/water/WaterSound.hpp"

#include "host/life/AreaSound.hpp"

namespace host {
namespace {

/// Beyond half the screen's width, and beyond the whole of it.
constexpr double kLoudWithin = 200;
constexpr double kHeardWithin = 400;

/// Only the end of the draining sound is played.
constexpr double kSkipAfterSeconds = 1.0 / 20;
constexpr double kSkipToSeconds = 5;

} // namespace

void WaterSound::start(const Node& basin) {
    _running =
        heardAround(basin, soundEffect::playEffect("sfx26119041", true), V.w_2 + kLoudWithin, V.w + kHeardWithin);
}

void WaterSound::stop(Node& basin) {
    silence();
    const auto skipAhead = [draining = soundEffect::playEffect("sfx26105023")]() mutable {
        draining.seek(kSkipToSeconds);
        sound::voiceCallbackTable.erase(draining);
    };
    basin.plan(skipAhead, kSkipAfterSeconds);
}

} // namespace host
