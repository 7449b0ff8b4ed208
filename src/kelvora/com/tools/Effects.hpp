#pragma once

#include "engine/particles/ParticleSystem.hpp"
#include "engine/scene/Sprite.hpp"

namespace kelvora::DispensaryTools {

using namespace engine;

/// The effect "particles/" + `name` + ".plist". Unless it is endless, an action on it removes it when it is spent.
Owned<ParticleSystem> newParticle(const std::string& name, Vec2 position = {});
/// The same from the folder "particle/".
Owned<ParticleSystem> newParticle1(const std::string& name, Vec2 position = {});

/// Ripples the picture's top edge; heights are parts of the picture's. A second call replaces the first.
void shaderWave(Sprite& node, double u_high, double u_speed, double u_waveNum, double u_offY);
/// Sweeps two bright bands across the picture, over and over, from the time `u_time` on. `u_w` and `u_h` are the
/// screen's size in pixels; the bands are measured in its height.
void flowLight(Sprite& node, double u_time, double u_w, double u_h);

/// A black mask over the whole screen that fades in.
Node& loadFullMask(Node& parent, double time = 0.7, double opacity = 180, double z = 999, double delay = 0);

/// A short notice on a white plate in the running scene, by default near the bottom.
void loadAlert(const std::string& text, double seconds = 2, std::optional<Vec2> position = {});

} // namespace kelvora::DispensaryTools
