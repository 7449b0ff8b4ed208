/*
 * Builds the paths of numbered pictures and looks up the running scene.
 */
#include "duredirodoz/D.hpp"

#include "engine/scene/Director.hpp"

namespace duredirodoz::D {

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number) + ".png";
}

Scene* getRunningScene() {
    // Without a director there is no scene, so the result is null.
    const Director* director = Director::find();
    return director ? director->scene() : nullptr;
}

} // namespace duredirodoz::D
