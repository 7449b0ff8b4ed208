#include "SceneParams.hpp"

#include <stdexcept>

namespace playtest {

std::any sceneParams(const std::string& scene, const std::string& json) {
    if (json.empty()) return {};
    throw std::invalid_argument("the scene '" + scene + "' takes no parameters");
}

} // namespace playtest
