/*
 * Decides by the screen's shape whether the banner is shown, and works out how high an item may
 * jump below its band.
 */
#include "kelvora/com/tools/Adverts.hpp"

#include "duredirodoz/V.hpp"
#include "duredirodoz/tool/Placement.hpp"
#include "host/Globals.hpp"
#include "host/services/NV.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

constexpr double kTallFactor = 1.185;
constexpr double kUsualJump = 80;
constexpr double kBandHeight = 80;
constexpr const char* kBandChannel = "A005";

bool isTall() {
    // A `Y_FACTOR` of exactly 1.185 does not count as tall.
    return Y_FACTOR - kTallFactor > 1e-8;
}

} // namespace

bool isLoadAdChannel() {
    if (!isTall()) host::NV::removeAdChannel();
    return isTall();
}

bool isLoadAdGoogleBig() {
    if (isTall()) host::NV::addAd();
    return isTall();
}

double getItemJumpHeight(const Node& node, double maxHeight, double endY, std::optional<double> scY) {
    if (!Tool::isLimitNodeRectUp() || host::globals().ZV_CHANNEL_ID != kBandChannel) {
        return std::min(kUsualJump, maxHeight);
    }
    const double above = node.ch() * (1 - node.anchor().y) * scY.value_or(node.scaleY());
    const double top = V.h - kBandHeight;
    // With `V.h` at 720, `top` is 640; an item at height 560 that reaches 50 above its anchor may
    // rise 30. If `endY` itself would put it over `top`, the result is 0 or less.
    return std::min(top - above - node.py(), above + endY > top ? 0 : maxHeight);
}

} // namespace kelvora::DispensaryTools
