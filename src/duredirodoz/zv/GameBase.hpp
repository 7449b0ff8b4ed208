#pragma once

#include "engine/base/Installed.hpp"
#include "engine/scene/Scene.hpp"

#include <any>
#include <functional>
#include <map>
#include <string>

namespace duredirodoz::zv {

/// The base of an application object: it knows the scenes by name, and is the one way from scene to scene.
class GameBase : public engine::Installed<GameBase> {
public:
    virtual ~GameBase() = default;

    /// At the end of this step the running scene leaves, its sounds stop, and the named one is made from `params`:
    /// a value of the type that it was added with, or nothing for that type's defaults. Throws for an unknown name.
    void enterScene(const std::string& name, std::any params = {});
    /// Makes a scene without entering it; `sceneInstead` stands in for one whose making throws.
    engine::Owned<engine::Scene> wrapScene(const std::string& name, const std::any& params = {}) const;
    bool hasScene(const std::string& name) const { return _scenes.contains(name); }

    /// Adds a scene whose constructor takes a `Params`.
    template <class Scene, class Params>
    void addScene(const std::string& name) {
        _scenes[name] = [](const std::any& params) {
            return engine::make<Scene>(params.has_value() ? std::any_cast<Params>(params) : Params{});
        };
    }

    /// Runs when one scene has gone and the next is not yet made.
    std::function<void()> betweenScenes;
    /// Makes the scene that stands in for one whose making threw, from that one's name and parameters, so that the
    /// child is never left without a scene. The fault is reported first.
    std::function<engine::Owned<engine::Scene>(const std::string& name, const std::any& params)> sceneInstead;

private:
    using Factory = std::function<engine::Owned<engine::Scene>(const std::any& params)>;

    const Factory& factoryOf(const std::string& name) const;
    engine::Owned<engine::Scene> build(const std::string& name, const Factory& factory, const std::any& params) const;

    std::map<std::string, Factory> _scenes;
};

} // namespace duredirodoz::zv
