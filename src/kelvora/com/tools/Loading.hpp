#pragma once

#include "engine/scene/Scene.hpp"
#include <any>

namespace kelvora::DispensaryTools {

using namespace engine;

struct LoadingOptions {
    enum class Transition { Cut, Fade };

    /// The target's parameters, when no others are given.
    std::any args{};
    /// How the target appears: at once, or out of the colour `more` within `time`.
    Transition transitionType = Transition::Cut;
    double time = 0.3;
    Color more{};
    /// A closed curtain instead of the wallpaper.
    bool newLoading = false;
};

/// What a scene that was entered by way of loading has attached.
struct LoadingArgs {
    bool isFromLoading = true;
    std::string moduleName;
};

/// Shows hopping hearts for a moment, and then makes way for its target.
class LoadingScene : public Scene {
public:
    LoadingScene(Owned<Scene> target, LoadingOptions options);

    void onRender() override;

private:
    void enterTarget();

    Owned<Scene> _target;
    LoadingOptions _options;
};

/// Builds the named scene and returns it; a loading scene runs before it does.
Scene& enterSceneWithLoading(const std::string& moduleName, const std::any& sceneParams,
                             const LoadingOptions& options = {});

} // namespace kelvora::DispensaryTools
