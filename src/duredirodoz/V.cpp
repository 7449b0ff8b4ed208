/*
 * Keeps all screen measures in one `metrics` object, to which the public names refer.
 * `designScreenFor` turns a window into a design screen, and `adoptScreen` recomputes the measures
 * from one and passes it to the director.
 */
#include "duredirodoz/V.hpp"

#include "engine/scene/Director.hpp"

namespace duredirodoz {
namespace {

constexpr double kNarrowest = 4.0 / 3;
constexpr double kWidest = 21.0 / 9;

struct Metrics {
    constexpr explicit Metrics(Size size)
        : screen{size.w, size.h, size.w / 2, size.h / 2, size.w / 2, size.h / 2},
          xOffset((size.w - kDesignScreen.w) / 2), yOffset((size.h - kDesignScreen.h) / 2),
          yFactor(size.h / kDesignScreen.h), coverScale(std::max(size.w / kDesignScreen.w, yFactor)),
          floorScale(size.h / kFloorHeight) {}

    ScreenMetrics screen;
    double xOffset, yOffset, yFactor, coverScale, floorScale;
};

constinit Metrics metrics{kDesignScreen};

} // namespace

const ScreenMetrics& V = metrics.screen;
const double& X_OFFSET = metrics.xOffset;
const double& Y_OFFSET = metrics.yOffset;
const double& Y_FACTOR = metrics.yFactor;
const double& BG_SCALE = metrics.coverScale;
const double& VOSPEL_BG_SCALE2 = metrics.floorScale;

Size designScreenFor(Size window) {
    if (window.w <= 0 || window.h <= 0) return kDesignScreen;
    // A 2000 x 1000 window has shape 2 and gives 1080 x 540; a square one is held at 4:3 and gives
    // 960 x 720.
    const double shape = std::clamp(window.w / window.h, kNarrowest, kWidest);
    return {std::max(kDesignScreen.w, std::round(kDesignScreen.h * shape)),
            std::max(kDesignScreen.h, std::round(kDesignScreen.w / shape))};
}

void adoptScreen(Size designScreen) {
    // Assigned in place, so the references above stay bound.
    metrics = Metrics(designScreen);
    Director::get().setScreen(designScreen);
}

} // namespace duredirodoz
