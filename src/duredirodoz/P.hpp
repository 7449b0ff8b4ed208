#pragma once

#include "engine/particles/ParticleSystem.hpp"

namespace duredirodoz {

using namespace engine;

/// Particle systems without a parent. They stay until they are removed.
namespace P {

/// From a file, such as "particles/yadong1.plist".
inline Owned<ParticleSystem> new_(const std::string& file) {
    return make<ParticleSystem>(file);
}

/// From "particles/" + `name` + ".plist".
inline Owned<ParticleSystem> newParticle(const std::string& name, Vec2 position = {}) {
    auto system = new_("particles/" + name + ".plist");
    system->p(position);
    return system;
}

} // namespace P
} // namespace duredirodoz
