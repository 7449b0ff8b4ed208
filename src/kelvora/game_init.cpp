#include "kelvora/game_init.hpp"

#include "engine/base/Log.hpp"
#include "engine/scene/Director.hpp"
#include "kelvora/app/atm/layer/MainLayer.hpp"
#include "kelvora/app/car/layer/MainLayer.hpp"
#include "kelvora/app/dentist/scene/DentistScene.hpp"
#include "kelvora/app/dispensary/scene/DispensaryScene.hpp"
#include "kelvora/app/dispensarymedicine/scene/DispensarymedicineScene.hpp"
#include "kelvora/app/fracture/layer/MainLayer.hpp"
#include "kelvora/app/hospital/node/Props.hpp"
#include "kelvora/app/hospital/scene/HospitalScene.hpp"
#include "kelvora/app/scald/layer/MainLayer.hpp"
#include "kelvora/app/vision/layer/MainLayer.hpp"
#include "kelvora/com/HospitalDataConfig.hpp"

namespace kelvora {

template <class MainLayer>
void Game::addMiniGame(const std::string& secondName) {
    addScene<SceneOf<MainLayer>, SecondSceneParams>(secondName);
}

Game::Game() {
    HospitalDataConfig();
    hospital::furnishHospital();

    addScene<hospital::HospitalScene, HospitalSceneParams>("hospital");

    addMiniGame<vision::MainLayer>("vision");
    addScene<dispensary::DispensaryScene, SecondSceneParams>("dispensary");
    addScene<dispensarymedicine::DispensarymedicineScene, SecondSceneParams>("dispensarymedicine");
    addScene<dentist::DentistScene, SecondSceneParams>("dentist");
    addMiniGame<scald::MainLayer>("scald");
    addMiniGame<atm::MainLayer>("atm");
    addMiniGame<fracture::MainLayer>("fracture");
    addMiniGame<car::MainLayer>("car");

    // A scene that cannot be built leads back to the hospital, at the place to which its mini-game would return. A
    // hospital that cannot be built there opens where a run begins. One that cannot be built at all would leave a
    // blank screen with no way on, so the game closes instead, to be started afresh.
    sceneInstead = [this](const std::string& name, const std::any& params) -> engine::Owned<engine::Scene> {
        if (name != "hospital") {
            const auto* second = std::any_cast<SecondSceneParams>(&params);
            return wrapScene("hospital", second ? HospitalSceneParams{.nowIndex = second->floorIndex,
                                                                      .nowBgPoint = second->rootNodePoint}
                                                : HospitalSceneParams{});
        }
        const auto* asked = std::any_cast<HospitalSceneParams>(&params);
        if (asked && (asked->nowIndex || asked->nowBgPoint)) return wrapScene("hospital", HospitalSceneParams{});
        engine::log::error("the hospital cannot be built; the game closes");
        _closing = true;
        return engine::make<engine::Scene>();
    };
}

void Game::offerNewShape() {
    const engine::Director& director = engine::Director::get();
    const auto* scene = dynamic_cast<hospital::HospitalScene*>(director.scene());
    if (scene && !director.isChangingScene()) scene->getMainLayer().refit();
}

} // namespace kelvora
