/*
 * Raises and drains the standing water by scaling two sprites from their bottom edge. `rise` makes
 * a layer only if its reference is empty, and `drain` removes the sprites when they have sunk, so
 * a rise during a drain reuses them.
 */
#include "host/props/water/WaterWaves.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/D.hpp"

namespace host {
namespace {

using namespace duredirodoz;

struct WaveLayer {
    double z;
    /// Its y scale at rest.
    double _offY;
};

constexpr std::array<WaveLayer, 2> kLayers{{{0, 1.5}, {999, 0.6}}};
constexpr double kCrest = 1.05;
constexpr double kRiseSeconds = 0.9;
constexpr double kSettleSeconds = 0.1;
constexpr double kDrainSeconds = 0.6;

} // namespace

void WaterWaves::rise(const Callback& atCrest) {
    for (std::size_t index = 0; index < kLayers.size(); ++index) {
        const WaveLayer& layer = kLayers[index];
        Ref<Sprite>& wave = _waves[index];
        if (!wave) {
            // A new layer starts with no height, so it grows out of its foot.
            wave = D::img("hospital/3/static/sink/water.png")
                       .to(*_basin, layer.z)
                       .anchor(0.5, 0)
                       .p(_foot)
                       .scale(_width, 0);
            actionFn::shaderWave(*wave);
        }
        // Cancels a drain under way, whose last step would remove the sprite.
        wave->stopAllActions();
        // The layers overshoot and settle: the back one goes to 1.05 * 1.5 = 1.575 and then 1.5,
        // the front one to 0.63 and then 0.6. `atCrest` runs once for each layer, so twice in a
        // rise.
        wave->line({A::easing(A::sineInOut, A::scaleTo(kRiseSeconds, _width, kCrest * layer._offY)), A::fn(atCrest),
                    A::scaleTo(kSettleSeconds, _width, layer._offY)});
    }
}

void WaterWaves::drain() {
    for (const Ref<Sprite>& wave : _waves) {
        if (!wave) continue;
        wave->stopAllActions();
        wave->line({A::easing(A::sineIn, A::scaleTo(kDrainSeconds, 1, 0)), A::remove()});
    }
}

} // namespace host
