/*
 * Registers the hospital's props family by family, then loads one layout for each floor, and mends
 * the saved world only when all the layouts are in.
 */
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

    // Floor N is furnished from the Nth.
    constexpr std::array<const char*, Floor::kCount> kLayouts{"layouts/Config1", "layouts/Config2", "layouts/Config3",
                                                              "layouts/Config4", "layouts/Config5"};
    // Floors count from 1 and the array from 0, so floor 1 takes kLayouts[0]. A kCount above the
    // number of names would leave null pointers at the array's end; one below it would not
    // compile.
    for (int floor = 1; floor <= Floor::kCount; ++floor) {
        LifeTool::loadLayouts(MainLayer::kSceneId, floor, kLayouts[floor - 1]);
    }
    LifeTool::mendSavedWorld();
}

} // namespace kelvora::hospital
