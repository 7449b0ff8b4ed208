/*
 * Passes the new scene to the demand manager, then takes its layers in `addLayers`; until that has
 * run, `getMainLayer` has nothing to return.
 */
#include "kelvora/com/SecondScene.hpp"

#include "kelvora/com/BaseSecondLayer.hpp"
#include "kelvora/com/SecondManage.hpp"

namespace kelvora {

SecondScene::SecondScene(std::string sceneName, const SecondSceneParams& params)
    : Scene(std::move(sceneName)), _sceneParams(params) {
    SecondManage::get().secondSceneParams(*this, params);
}

BaseSecondLayer& SecondScene::getMainLayer() const {
    return *_main;
}

void SecondScene::addLayers(Owned<BaseSecondLayer> main) {
    // Goes first, since the button layer is built on it.
    _main = main.to(*this);
    _button = make<BaseSecondButtonLayer>(*_main).to(*this, CurtainLayer::kZ);
}

} // namespace kelvora
