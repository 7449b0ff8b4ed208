#pragma once

#include "engine/scene/Node.hpp"
#include <any>
#include <string>

namespace kelvora::DispensaryTools {

using namespace engine;

struct WhiteEntry {
    /// The tune swells anew during the fade, and is silenced at the change.
    bool isBgMusicSlow = false;
    /// Goes by way of a loading scene, and of which.
    bool isLoading = false;
    bool newLoading = false;
    /// Runs just before the change.
    Callback cb{};
};

/// Fades the layer to white, and enters the named scene with `params`.
void whiteEnterScene(const std::string& sceneName, Node& layer, std::any params, const WhiteEntry& options = {});

/// A white flash over the running scene; the callback runs while nothing can be seen.
void whiteChange(Callback callback);

/// Attach it to a scene to choose how long `transitSceneOut` takes.
struct SceneFade {
    double _enterSceneFadeTime = 0.25;
};

/// The two halves of a quick white fade: out of the old scene, and in the new one.
void transitSceneOut(Node& parent, const std::string& sceneName, std::any sceneParams, Callback callback = {});
void transitSceneIn(Node& parent, Callback callback = {});

} // namespace kelvora::DispensaryTools
