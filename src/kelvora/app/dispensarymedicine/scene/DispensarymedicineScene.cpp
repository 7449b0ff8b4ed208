#include "kelvora/app/dispensarymedicine/scene/DispensarymedicineScene.hpp"

#include "host/services/NV.hpp"
#include "kelvora/app/dispensarymedicine/layer/MainLayer.hpp"
#include "kelvora/com/tools/Nodes.hpp"

namespace kelvora::dispensarymedicine {

DispensarymedicineScene::DispensarymedicineScene(const SecondSceneParams& params)
    : SecondScene("DispensarymedicineScene", params),
      _medicineList(params.medicineList.value_or(MedicineList{1, 2, 3})) {
    // No patient is shown here, so none is made up: the counter decides what an empty record means.
    static LayoutEntry nobody;
    _roleInfo = params.roleInfo ? params.roleInfo : &nobody;
}

void DispensarymedicineScene::onRender() {
    NV::removeAdChannel();
    addLayers(make<MainLayer>(*this));
    beginPage();
}

void DispensarymedicineScene::onExitTransitionStart() {
    endPage();
    DispensaryTools::removeAllCache();
}

void DispensarymedicineScene::onKeypadBackHandler() {
    getButtonLayer().onBackButton();
}

} // namespace kelvora::dispensarymedicine
