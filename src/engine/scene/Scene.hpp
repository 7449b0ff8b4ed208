#pragma once

#include "engine/scene/Node.hpp"

#include <string>

namespace engine {

/// The root of what is shown. It has the size of the design screen.
class Scene : public Node {
public:
    explicit Scene(std::string sceneName = {});

    Scene* getScene() const override;
    virtual void onBackKey() {}

    const std::string name;
};

/// A full-screen node that knows its scene from its constructor on, before it has been added to it.
class Layer : public Node {
public:
    explicit Layer(Scene& scene);

    Scene* getScene() const override { return &_scene; }

private:
    Scene& _scene;
};

} // namespace engine
