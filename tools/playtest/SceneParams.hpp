#pragma once

#include <any>
#include <string>

namespace playtest {

/// The typed parameters of a scene, from a JSON object; nothing for an empty text. Throws for what does not fit.
std::any sceneParams(const std::string& scene, const std::string& text);

} // namespace playtest
