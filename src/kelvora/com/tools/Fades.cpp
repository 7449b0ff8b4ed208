/*
 * Hides a change of scene or content behind a white plate whose opacity is animated. Each function
 * adds its own plate and hangs the rest of the work on that plate's action sequence, so callbacks
 * and scene changes run only once the fade before them is done. The two ways into a new scene
 * leave their plate standing; the other two functions remove theirs.
 */
#include "kelvora/com/tools/Fades.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "duredirodoz/zv/GameBase.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"
#include "kelvora/com/tools/Loading.hpp"

namespace kelvora::DispensaryTools {

using namespace duredirodoz;

namespace {

constexpr double kEnterSeconds = 0.6;
// Much longer than the 0.6 seconds of the fade, so the swell is still under way when the music is
// silenced.
constexpr double kMusicSwellSeconds = 2.5;

Node& addWhite(Node& parent, double z, Size size, double opacity) {
    return Tool::loadMask(size, COLOR3_WHITE, opacity).to(parent, z).p(V.centre());
}

/// A mini-game's main layer, or else the scene itself.
Node& runningLayer() {
    Scene* scene = D::getRunningScene();
    if (!scene) throw std::logic_error("a fade needs a running scene");
    // A mini-game's content hangs in its main layer, so the plate's z has to compete there and not
    // in the scene.
    if (const auto* miniGame = dynamic_cast<SecondScene*>(scene)) return miniGame->getMainLayer();
    return *scene;
}

} // namespace

void whiteEnterScene(const std::string& sceneName, Node& layer, std::any params, const WhiteEntry& options) {
    if (options.isBgMusicSlow) {
        sound::setVolume(sound::_handle(), 1);
        sound::voiceFadeIn(sound::_handle(), kMusicSwellSeconds);
    }
    // The parameters and options are copied in, since this runs after `whiteEnterScene` has
    // returned.
    const auto enter = [sceneName, params = std::move(params), options] {
        if (options.cb) options.cb();
        if (options.isLoading) {
            enterSceneWithLoading(sceneName, params, {.newLoading = options.newLoading});
        } else {
            zv::GameBase::get().enterScene(sceneName, params);
        }
        if (options.isBgMusicSlow) sound::setMusicVolume(0);
    };
    addWhite(layer, 990'000, V.size(), 0).line({A::fadeIn(kEnterSeconds), A::fn(enter)});
}

void whiteChange(Callback callback) {
    // The callback runs at 0.25 seconds, and the plate stays full for 0.1 more before it clears,
    // 0.85 in all.
    addWhite(runningLayer(), 25'000, {1.5 * V.w, 1.5 * V.h}, 0)
        .line({A::fadeIn(0.25), A::fn(std::move(callback)), A::delay(0.1), A::fadeOut(0.5), A::remove()});
}

void transitSceneOut(Node& parent, const std::string& sceneName, std::any sceneParams, Callback callback) {
    const auto enter = [sceneName, params = std::move(sceneParams)] {
        zv::GameBase::get().enterScene(sceneName, params);
    };
    addWhite(parent, 10'000, {V.w + 10, V.h + 10}, 0)
        .line(
            {A::fadeIn(parent.attachment<SceneFade>()._enterSceneFadeTime), A::fn(std::move(callback)), A::fn(enter)});
}

void transitSceneIn(Node& parent, Callback callback) {
    // Starts at full white, so that the new scene is not seen before the fade.
    Node& white = addWhite(parent, 9999, {V.w + 10, V.h + 10}, 255);
    const auto clear = [&white, callback = std::move(callback)] {
        white.remove();
        if (callback) callback();
    };
    white.line({A::fadeOut(0.25), A::fn(clear)});
}

} // namespace kelvora::DispensaryTools
