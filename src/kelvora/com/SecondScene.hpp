#pragma once

#include "kelvora/com/BaseSecondButtonLayer.hpp"
#include "kelvora/com/SceneParams.hpp"

namespace kelvora {

/// The scene of a mini-game: its main layer under the shared button layer.
class SecondScene : public engine::Scene {
public:
    BaseSecondLayer& getMainLayer() const;
    BaseSecondButtonLayer& getButtonLayer() const { return *_button; }

    void onBackKey() override { _button->onBackButton(); }

    /// The parameters as they came.
    const SecondSceneParams _sceneParams;

    // Set by `SecondManage::secondSceneParams`.
    int _stageIndex = 1;
    std::optional<engine::Vec2> _rootNodePoint;
    std::optional<int> _floorIndex;
    host::LayoutEntry* _roleInfo = nullptr;

protected:
    /// The scene's name is the second name, capitalised, with "Scene" behind it: "VisionScene".
    SecondScene(std::string sceneName, const SecondSceneParams& params);

    void addLayers(engine::Owned<BaseSecondLayer> main);

private:
    engine::Ref<BaseSecondLayer> _main;
    engine::Ref<BaseSecondButtonLayer> _button;
};

/// The scene around a main layer, which gives the scene's name as `kSceneName`.
template <class MainLayer>
class SceneOf : public SecondScene {
public:
    explicit SceneOf(const SecondSceneParams& params) : SecondScene(MainLayer::kSceneName, params) {}

    void onRender() override { addLayers(engine::make<MainLayer>(*this)); }
};

} // namespace kelvora
