#pragma once

#include "duredirodoz/P.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"

/// Particle effects, area sounds and caches.
namespace duredirodoz::Tool {

/// Adds the effect "particles/" + `name` + ".plist" to the parent. One that ends by itself removes itself when it is
/// spent, unless it is to be restarted (`removeWhenSpent` false); an endless one always stays.
ParticleSystem& createParticle(const std::string& name, Node& parent, bool removeWhenSpent = true);

/// The dust that a node raises under itself as it lands.
void loadCommonFloorPar(Node& node);

/// Makes an area sound: at full volume within `inner` of the listener, silent beyond `outer`.
inline void setEffect(Sound handle, Vec2 position, double inner = V.w_2, double outer = V.w) {
    sound::setSoundArea(handle, position, inner, outer);
}

void removeAllCache();

} // namespace duredirodoz::Tool
