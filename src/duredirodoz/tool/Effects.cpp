#include "duredirodoz/tool/Effects.hpp"

#include "duredirodoz/R.hpp"

namespace duredirodoz::Tool {
namespace {

/// The dust is drawn for a thing this wide, and grows and shrinks with the thing within limits.
constexpr double kDustWidth = 70;
constexpr double kLeastDustScale = 0.7;
constexpr double kMostDustScale = 1.5;

} // namespace

ParticleSystem& createParticle(const std::string& name, Node& parent, bool removeWhenSpent) {
    ParticleSystem& system = P::newParticle(name).to(parent);
    return system.setAutoRemoveOnFinish(removeWhenSpent && system.duration() != kEndlessEmission);
}

void loadCommonFloorPar(Node& node) {
    if (!node.parent()) return;
    // The dust lies beside the node and not in it, or it would hop and be carried off with it.
    const Rect box = node.box();
    createParticle("floor_dust", *node.parent())
        .p(box.bottomCentre())
        .z(node.z())
        .scale(std::clamp(box.w / kDustWidth, kLeastDustScale, kMostDustScale));
}

void removeAllCache() {
    R::removeAllTextures();
}

} // namespace duredirodoz::Tool
