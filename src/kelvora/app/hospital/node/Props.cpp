#include "kelvora/app/hospital/node/Props.hpp"

#include "host/life/LifeTool.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/app/hospital/node/floors/Floor.hpp"

namespace kelvora::hospital {

void furnishHospital() {
    NodeRegistry& registry = LifeWorld::get().registry();
    registerBathroom(registry);
    registerBuilding(registry);
    registerCabinets(registry);
    registerDesks(registry);
    registerDustbins(registry);
    registerEntrances(registry);
    registerHelpers(registry);
    registerKitchen(registry);
    registerLeisure(registry);
    registerMedical(registry);
    registerShelves(registry);
    registerWater(registry);

    for (int floor = 1; floor <= Floor::kCount; ++floor) {
        LifeTool::loadLayouts(MainLayer::kSceneId, floor, "layouts/Config" + std::to_string(floor));
    }
    LifeTool::mendSavedWorld();
}

} // namespace kelvora::hospital
