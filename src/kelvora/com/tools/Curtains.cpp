/*
 * Builds a curtain from two mirrored copies of one picture that meet at the middle of the screen,
 * and moves them apart or together. The side, -1 or 1, sets the mirroring, the direction and the
 * lean of a half. Opening halves remove themselves at the end of their own sequences, while
 * closing ones are kept in the layer's `Halves` until `removeCurtain` takes them away.
 */
#include "kelvora/com/tools/Curtains.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "host/Globals.hpp"
#include "host/services/EventStats.hpp"
#include "host/services/NV.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

struct Department {
    const char* key;
    const char* voice;
    double voiceSeconds = 1;
};

constexpr Department kDepartments[] = {{"eye", "v278177"},    {"dental", "v278178"},   {"internal", "v278179"},
                                       {"nat", "v278180", 2}, {"pharmacy", "v278181"}, {"obstetric", "v278215"},
                                       {"nursery", "v278216"}};

constexpr double kRailY = 725;
/// A half is gathered over the first stretch, and slides over the second.
constexpr double kGatherWay = 420;
constexpr double kSlideWay = 200;
constexpr double kSwing = 10;
// The sum of the steps in `opening`, 0.7 + 0.3 + 0.1. The wait for the voice is worked out from
// it, so the two must change together.
constexpr double kOpenSeconds = 1.1;
constexpr int kLeft = -1;
constexpr int kRight = 1;

struct Halves {
    Ref<Node> curtain1;
    Ref<Node> curtain2;
};

double fullScale() {
    return 1.15 * BG_SCALE;
}

/// A closed half; it hangs from its inner top corner.
Sprite& addHalf(Node& layer, double z, int side) {
    Sprite& half = D::img("loading1/curtain.png").to(layer, z).flipX(side == kRight);
    return half.anchor(side == kLeft ? 1 : 0, 1).p(V.w_2, kRailY).scale(fullScale());
}

Step opening(int side) {
    return A::line({A::union_({A::moveBy(0.7, {side * kGatherWay, 0}), A::scaleTo(0.7, fullScale() / 2, fullScale()),
                               A::skewTo(0.7, side * kSwing, 0)}),
                    A::skewTo(0.3, 0, 0), A::moveBy(0.1, {side * kSlideWay, 0})});
}

void close(Node& half, int side, Callback closed) {
    // `addHalf` has placed the half as closed, so it is first put 620 out, narrowed and leaning.
    // The steps then bring it back by 200 and by 420, which ends exactly at the middle.
    half.px(V.w_2 + side * (kGatherWay + kSlideWay)).scaleX(fullScale() / 2).skew(side * kSwing, 0);
    half.line({A::moveBy(0.1, {-side * kSlideWay, 0}),
               A::union_({A::moveBy(0.3, {-side * kGatherWay, 0}), A::scaleTo(0.3, fullScale()), A::skewTo(0.3, 0, 0)}),
               A::fn(std::move(closed))});
}

} // namespace

void loadLoading(const LoadingCurtain& params) {
    const auto* department = std::ranges::find(kDepartments, params.department, &Department::key);
    if (department == std::end(kDepartments)) return;
    host::eventStats::recordpwlqhd032(params.department);
    if (host::globals().ABTEST_TYPE == "0") soundVoice::playEffect(department->voice);

    // What is left of the voice once the curtain is open: 2 - 1.1 = 0.9 seconds for "nat", and 0
    // for the others, whose 1 second is over sooner. It is waited out even when the voice is not
    // played.
    const Step voiceEnd = A::delay(std::max(department->voiceSeconds - kOpenSeconds, 0.0));
    addHalf(params.layer, params.zOrder, kLeft).line({opening(kLeft), A::remove()});
    // Only the right half carries the callback, so that it runs once.
    addHalf(params.layer, params.zOrder, kRight).line({opening(kRight), voiceEnd, A::fn(params.callback), A::remove()});

    Node& sign = D::img("loading1/" + params.department + ".png").to(params.layer, params.zOrder + 1);
    sign.anchor(0.5, 1).p(V.w_2, V.h + 100);
    sign.line({A::delay(1), A::easing(A::backOut, A::moveBy(1, {0, 400})),
               A::fn(params.addAdMask ? Callback{} : host::NV::addAd), A::remove()});
}

void loadCurtainClose(const ClosingCurtain& params) {
    auto& halves = params.layer.attachment<Halves>();
    halves = {addHalf(params.layer, params.zOrder, kLeft), addHalf(params.layer, params.zOrder, kRight)};
    if (params.isStatic) return;
    close(*halves.curtain1, kLeft, {});
    close(*halves.curtain2, kRight, params.callback);
}

void removeCurtain(Node& layer) {
    auto& halves = layer.attachment<Halves>();
    halves.curtain1.remove();
    halves.curtain2.remove();
}

} // namespace kelvora::DispensaryTools
