/*
 * Maps names to scene factories and builds scenes through them, either at a scene change or on
 * request. Both ways go through build, which falls back on sceneInstead.
 */
#include "duredirodoz/zv/GameBase.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/scene/Director.hpp"

namespace duredirodoz::zv {

void GameBase::enterScene(const std::string& name, std::any params) {
    // The factory is looked up and copied here, so an unknown name throws to the caller before any
    // change of scene is asked for.
    engine::Director::get().replaceScene([this, name, factory = factoryOf(name), params = std::move(params)] {
        if (auto* audio = engine::Audio::find()) audio->stopEffects();
        if (betweenScenes) betweenScenes();
        return build(name, factory, params);
    });
}

engine::Owned<engine::Scene> GameBase::wrapScene(const std::string& name, const std::any& params) const {
    return build(name, factoryOf(name), params);
}

engine::Owned<engine::Scene> GameBase::build(const std::string& name, const Factory& factory,
                                             const std::any& params) const {
    try {
        return factory(params);
    } catch (...) {
        if (!sceneInstead) throw;
        engine::reportCurrentException();
    }
    return sceneInstead(name, params);
}

const GameBase::Factory& GameBase::factoryOf(const std::string& name) const {
    const auto found = _scenes.find(name);
    if (found == _scenes.end()) throw std::invalid_argument("there is no scene '" + name + "'");
    return found->second;
}

} // namespace duredirodoz::zv
