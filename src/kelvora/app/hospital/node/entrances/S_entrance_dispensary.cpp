/*
 * Shows an endless slide show on the dispensary's screen and passes the medicines from the
 * mini-game to the pick-up desk. Four slides share one spot and take turns through staggered
 * delays, not through a common timer.
 */
#include "kelvora/app/hospital/node/entrances/S_entrance_dispensary.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/desks/S_desk1_3.hpp"

namespace kelvora::hospital {
namespace {

constexpr Vec2 kGlassPoint{61.7, 75};
constexpr Vec2 kSlidePoint{72.8, 72.6};
constexpr int kSlides = 4;
constexpr double kFadeSeconds = 0.5;
constexpr double kStandSeconds = 1;
// One turn takes 2 s: 0.5 fading in, 1 standing, 0.5 fading out.
constexpr double kTurnSeconds = kStandSeconds + 2 * kFadeSeconds;

} // namespace

S_entrance_dispensary::S_entrance_dispensary(const Params& params)
    : S_baseSecondaryEntrance(activeFor(Treatment::Dispensary, params)) {
    _categoryName = "s_entrance_dispensary";
    _ignoreDetect = true;
}

void S_entrance_dispensary::onRender() {
    S_baseSecondaryEntrance::onRender();
    D::img(pictureNamed("screen")).to(*this, 100).p(kGlassPoint);

    const Step turn = A::line(
        {A::show(), A::fadeTo(kFadeSeconds, 255), A::delay(kStandSeconds), A::fadeOut(kFadeSeconds), A::hide()});
    for (int index = 0; index < kSlides; ++index) {
        Sprite& slide = D::img(pictureNamed("mechine/" + std::to_string(index + 1))).to(*this).p(kSlidePoint);
        if (index > 0) slide.hide().opacity(0);
        // After its turn a slide rests for the other three, 6 s. The slide with index 2 thus shows
        // from second 4 to 6 and again from 12 to 14.
        slide.line({A::delay(index * kTurnSeconds), A::cycle({turn, A::delay((kSlides - 1) * kTurnSeconds)})});
    }
}

void S_entrance_dispensary::finishFeedbackEvent(const SecondLayerInfo& info) {
    const auto* medicines = std::get_if<MedicineList>(&info);
    // The bag needs both a desk and a medicine list; otherwise the result is dropped.
    if (const auto& desk = mainLayer()._dispensaryDesk; desk && medicines) desk->creatPackingBag(*medicines);
}

} // namespace kelvora::hospital
