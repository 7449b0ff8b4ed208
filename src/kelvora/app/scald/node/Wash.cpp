/*
 * Closes the drain on a swipe and then raises the water in small steps as the showering time
 * grows. The stage is told of the closing after a short delay, and reports the time back through
 * `waterUpEvent`. A lock spaces out the steps, so calls that come too soon are simply dropped.
 */
#include "kelvora/app/scald/node/Wash.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/GuideTool.hpp"
#include "duredirodoz/Sound.hpp"
#include "kelvora/app/scald/node/Chill.hpp"

namespace kelvora::scald {

using namespace duredirodoz;

namespace {

constexpr Vec2 kStopperPos{357, 213.8};
constexpr Vec2 kGuideFrom{220, 220};
constexpr Vec2 kGuideTo{500, 220};
constexpr double kSwipeLength = 10;
constexpr double kClosingSeconds = 0.3;

constexpr Vec2 kWaterPos{355, 220};
constexpr double kFirstSize = 0.9;
/// Over the whole cooling time; the basin is full half-way.
constexpr double kGrowth = 0.2;
constexpr double kSizeLead = 0.01;
constexpr Vec2 kRise{0, 0.45};
constexpr double kFillSeconds = 1;
constexpr double kRiseSeconds = 0.7;
constexpr double kRisePause = 0.1;
constexpr double kWaterOpacity = 250;

constexpr Ripple kWave{.height = 0.01, .speed = 2, .halfWaves = 2, .offset = 0, .time = 0.0};
constexpr double kWaveTick = 1.0 / 30;

} // namespace

Wash::Wash(Chill& layer) : Sprite("scald/chill/wash/1.png"), _mainLayer(layer), _wave(kWave) {}

void Wash::onRender() {
    _downriver = D::img("scald/chill/wash/open.png").to(*this, 2).p(kStopperPos);
    GuideTool::loadHandGuide(*this, kGuideFrom, kGuideTo);
    bindTouch();
}

BeganSign Wash::onTouchBegan(const Touch& touch) {
    if (_fish) return SIGN_TOUCH_BEGAN_REFUSED;
    _startX = touch.point.x;
    return SIGN_TOUCH_BEGAN_NO_SWALLOWS;
}

MovedSign Wash::onTouchMoved(const Touch& touch) {
    // Measured from where the touch began: a start at 300 closes the drain at 311, not at 310.
    // Swipes to the left do nothing.
    if (!_fish && touch.point.x - _startX > kSwipeLength) closeDrain();
    return SIGN_TOUCH_MOVED_GO_ON;
}

void Wash::closeDrain() {
    GuideTool::removeHand();
    soundEffect::playEffect("sfx29803040");
    _downriver->display("scald/chill/wash/close.png");
    // Set at once, not after the delay, so that further moves of the same swipe cannot close the
    // drain twice.
    _fish = true;
    plan([this] { _mainLayer.closeWash(); }, kClosingSeconds);
}

void Wash::waterUpEvent(double nowTime) {
    // A size above 1 ends the rising for good, since nothing lowers it again.
    if (_canAddWaterLock || _waterSize > 1) return;
    // A quarter of the way through, this gives 0.9 + 0.25 * 0.2 = 0.95, and the water grows
    // towards 0.96. Half-way it reaches 1.
    _waterSize = kFirstSize + nowTime / Chill::kCoolingSeconds * kGrowth;
    if (!_water) {
        loadWater();
        // Keeps the first rise from interfering while the water still grows from nothing to 0.9.
        pauseWater(kFillSeconds);
    } else if (_waterSize <= 1) {
        _water->one(A::union_(
            {A::scaleTo(kRiseSeconds, std::min(_waterSize + kSizeLead, 1.0)), A::moveBy(kRiseSeconds, kRise)}));
        pauseWater(kRisePause);
    }
}

void Wash::loadWater() {
    _water = D::img("scald/chill/wash/water.png").to(*this, 5).p(kWaterPos).scale(0).opacity(0).ripple(_wave);
    _water->one(A::union_({A::scaleTo(kFillSeconds, kFirstSize), A::fadeTo(kRiseSeconds, kWaterOpacity)}));
    _water->cycle({A::delay(kWaveTick), A::fn([this] {
                       // Reading the time through `*` relies on `kWave` giving it a starting
                       // value.
                       _wave.time = *_wave.time + kWaveTick;
                       _water->ripple(_wave);
                   })});
}

void Wash::pauseWater(double seconds) {
    _canAddWaterLock = true;
    plan([this] { _canAddWaterLock = false; }, seconds);
}

} // namespace kelvora::scald
