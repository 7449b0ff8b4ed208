/*
 * Opens the dentist scene with its one MainLayer, and counts as quick at every stage other than
 * Treatment::XRay.
 */
#include "kelvora/app/dentist/scene/DentistScene.hpp"

#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {

DentistScene::DentistScene(const SecondSceneParams& params)
    : SecondScene(MainLayer::kSceneName, params), _isQuick(_stageIndex != static_cast<int>(Treatment::XRay)) {}

void DentistScene::onRender() {
    addLayers(make<MainLayer>(*this));
}

} // namespace kelvora::dentist
