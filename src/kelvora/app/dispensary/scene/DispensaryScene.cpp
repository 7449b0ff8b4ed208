/*
 * Takes the medicine list from the scene's params, or an empty one if they carry none, and renders
 * a single MainLayer.
 */
#include "kelvora/app/dispensary/scene/DispensaryScene.hpp"

#include "kelvora/app/dispensary/layer/MainLayer.hpp"

namespace kelvora::dispensary {

DispensaryScene::DispensaryScene(const SecondSceneParams& params)
    : SecondScene("DispensaryScene", params), _medicineList(params.medicineList.value_or(MedicineList{})) {}

void DispensaryScene::onRender() {
    addLayers(make<MainLayer>(*this));
}

} // namespace kelvora::dispensary
