/*
 * Builds a target scene, shows a loading scene for one second, and then swaps the target in. The
 * target is built first and owned by the loading scene while it waits; entering it moves that
 * ownership on to the director. Both changes go through `replaceScene`, so sounds are stopped at
 * each.
 */
#include "kelvora/com/tools/Loading.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "duredirodoz/U.hpp"
#include "duredirodoz/zv/GameBase.hpp"
#include "engine/scene/Director.hpp"
#include "kelvora/com/tools/Curtains.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

constexpr double kShownSeconds = 1;
constexpr double kHeartSpacing = 90;
// Above a curtain, which `loadCurtainClose` puts at 10 by default.
constexpr double kHeartZ = 20;
constexpr double kFadeZ = 100'000'000;

/// Enters a scene that has been made already.
void replaceScene(Owned<Scene> scene) {
    // The shared holder makes the function copyable although the scene can only be moved. The
    // scene is moved out on the first call, so the function serves for one.
    Director::get().replaceScene([held = std::make_shared<Owned<Scene>>(std::move(scene))] {
        sound::stopAllSounds();
        return std::move(*held);
    });
}

} // namespace

LoadingScene::LoadingScene(Owned<Scene> target, LoadingOptions options)
    : Scene(options.newLoading ? "Loading1Scene" : "LoadingScene"), _target(std::move(target)),
      _options(std::move(options)) {}

void LoadingScene::onRender() {
    if (_options.newLoading) {
        loadCurtainClose({.layer = *this, .isStatic = true});
    } else {
        U::loadBg("common/holebg.png").to(*this);
    }
    for (const int place : {-1, 0, 1}) {
        Node& heart = D::img("common/loading_heart.png").to(*this, kHeartZ).p(V.w_2 + place * kHeartSpacing, V.h_2);
        // The hearts start 0, 0.12 and 0.24 seconds in, and each repeats every 0.55, so the hop
        // runs from left to right.
        heart.line({A::delay(0.12 * (place + 1)), A::cycle({A::jumpBy(0.35, {}, 36), A::delay(0.2)})});
    }
    plan([this] { enterTarget(); }, kShownSeconds);
}

void LoadingScene::enterTarget() {
    if (_options.transitionType == LoadingOptions::Transition::Fade) {
        // The veil is laid on the target before the change, so that its first picture is already
        // covered.
        Node& veil = Tool::loadMask(V.size(), _options.more).to(*_target, kFadeZ).p(V.centre());
        veil.line({A::fadeOut(_options.time), A::remove()});
    }
    replaceScene(std::move(_target));
}

Scene& enterSceneWithLoading(const std::string& moduleName, const std::any& sceneParams,
                             const LoadingOptions& options) {
    auto target = zv::GameBase::get().wrapScene(moduleName, sceneParams.has_value() ? sceneParams : options.args);
    // Taken before the move below: ownership passes on, but the scene stays where it is.
    Scene& scene = *target;
    scene.attachment<LoadingArgs>().moduleName = moduleName;
    replaceScene(make<LoadingScene>(std::move(target), options));
    return scene;
}

} // namespace kelvora::DispensaryTools
