#include "kelvora/game_init.hpp"

#include "kelvora/app/dentist/layer/MainLayer.hpp"
#include "kelvora/app/vision/layer/MainLayer.hpp"
#include "kelvora/com/HospitalDataConfig.hpp"

namespace kelvora {
namespace {

/// Notes that the hospital has been asked for.
struct HospitalRequest : Scene {
    explicit HospitalRequest(const HospitalSceneParams&) : Scene("HospitalScene") {}
};

} // namespace

template <class MainLayer>
void Game::addMiniGame(const std::string& secondName) {
    addScene<SceneOf<MainLayer>, SecondSceneParams>(secondName);
}

Game::Game() {
    HospitalDataConfig();

    addScene<HospitalRequest, HospitalSceneParams>("hospital");

    addMiniGame<vision::MainLayer>("vision");
    addMiniGame<dentist::MainLayer>("dentist");
}

} // namespace kelvora
