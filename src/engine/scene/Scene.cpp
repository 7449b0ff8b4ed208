/*
 * Sizes scenes to the director's screen and layers to their scene, so the screen must be known
 * before a scene is built.
 */
#include "engine/scene/Scene.hpp"

#include "engine/scene/Director.hpp"

namespace engine {

Scene::Scene(std::string sceneName) : name(std::move(sceneName)) {
    contentSize(Director::get().screen());
}

Scene* Scene::getScene() const {
    return const_cast<Scene*>(this);
}

Layer::Layer(Scene& scene) : _scene(scene) {
    contentSize(scene.contentSize());
}

} // namespace engine
