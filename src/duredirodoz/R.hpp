#pragma once

#include "engine/render/Picture.hpp"

/// Cache drops. What is on screen is spared, and the rest comes back when it is needed. Particle and bone data is
/// never cached: it goes with the node that read it.
namespace duredirodoz::R {

inline void removeAllTextures() {
    engine::PictureCatalog::get().dropCaches();
}

/// Frames are parts of the same pages as all other pictures.
inline void removeAllFrames() {
    removeAllTextures();
}

} // namespace duredirodoz::R
