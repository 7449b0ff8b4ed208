#pragma once

#include "engine/scene/Director.hpp"

#include <gtest/gtest.h>

namespace engine {

/// A director that runs an empty scene, for tests that need neither pictures nor the game.
class Stage : public ::testing::Test {
protected:
    Stage() {
        director.onError = [this](const std::string& message) { errors.push_back(message); };
        director.replaceScene([] { return make<Scene>(); });
        director.step();
    }
    void TearDown() override { EXPECT_EQ(errors, std::vector<std::string>{}); }

    Scene& scene() { return *director.scene(); }
    Node& addNode() { return make<Node>().to(scene()); }
    void wait(double seconds) {
        for (long step = std::lround(seconds / kStepSeconds); step > 0; --step) director.step();
    }

    std::vector<std::string> errors;
    Director director;
};

} // namespace engine
