/*
 * Advances the game in fixed steps: touches and the back key, then actions, updates and last a
 * change of scene. Entry hooks run before the touches, before the actions and at the end. A scene
 * asked for during a step is only made after the updates, so the running one is not replaced under
 * its own code.
 */
#include "engine/scene/Director.hpp"

#include "engine/base/Log.hpp"

namespace engine {

Director::Director(std::uint64_t seed) : _random(seed) {}

Director::~Director() {
    endScene();
}

void Director::step() {
    ++_steps;
    runEntryHooks();
    _touches.dispatch(scene());
    // The flag is cleared even when there is no scene, so an old press does not reach the next
    // one.
    if (std::exchange(_backKeyPressed, false) && _scene) guarded([this] { _scene->onBackKey(); });
    runEntryHooks();
    _actions.advance(kStepSeconds);
    runUpdates();
    if (_nextScene) changeScene();
    runEntryHooks();
    // The list is moved out first, so whatever is added while these nodes are let go lands in a
    // fresh one.
    std::exchange(_removed, {}).clear();
}

void Director::replaceScene(SceneMaker next) {
    _nextScene = std::move(next);
}

void Director::endScene() {
    if (_scene) _scene->retire();
    _scene = {};
    std::exchange(_removed, {}).clear();
}

void Director::changeScene() {
    // Taken out before it is called, so that a maker which itself asks for another scene has that
    // request kept for the next step.
    const SceneMaker next = std::exchange(_nextScene, {});
    endScene();
    guarded([&] { _scene = next(); });
    if (_scene) _scene->setRunning(true);
}

void Director::runEntryHooks() {
    while (!_arrived.empty()) {
        // Nodes that arrive during a hook go into the emptied list and get another round of the
        // outer loop.
        for (const Ref<Node>& node : std::exchange(_arrived, {})) {
            if (!node || !node->_running || std::exchange(node->_entered, true)) continue;
            guarded([&] { node->onEnterTransitionFinish(); });
        }
    }
}

void Director::scheduleUpdate(Node& node) {
    if (std::ranges::find(_updated, Ref<Node>(node)) == _updated.end()) _updated.emplace_back(node);
}

void Director::runUpdates() {
    // NOLINTNEXTLINE(modernize-loop-convert): an update may add to the list.
    for (std::size_t i = 0, count = _updated.size(); i < count; ++i) {
        // `count` was fixed beforehand, so a node added by an update waits for the next step.
        // Indexing still works after the list has grown and moved.
        Node* node = _updated[i].get();
        if (node && node->_updating && node->_running) guarded([node] { node->update(kStepSeconds); });
    }
    // A node that is not running keeps its place as long as it still wants updates.
    std::erase_if(_updated, [](const Ref<Node>& node) { return !node || !node->_updating; });
}

void reportCurrentException() noexcept {
    const auto report = [](const std::string& message) {
        const Director* director = Director::find();
        director && director->onError ? director->onError(message) : log::error(message);
    };
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch block; elsewhere a bare `throw` ends the program.
        throw;
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("unknown error");
    }
}

} // namespace engine
