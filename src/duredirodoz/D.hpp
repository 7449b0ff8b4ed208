#pragma once

#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

namespace duredirodoz {

using namespace engine;

/// Image nodes and the running scene.
namespace D {

/// A new image node; without a path, an empty one.
inline Owned<Sprite> img(std::string_view path = {}) {
    return make<Sprite>(path);
}

/// The path of a numbered picture: `prefix` + `number` + ".png".
std::string numbered(std::string_view prefix, int number);

Scene* getRunningScene();

} // namespace D
} // namespace duredirodoz
