#pragma once

#include "engine/action/ActionRunner.hpp"
#include "engine/base/Installed.hpp"
#include "engine/base/Journal.hpp"
#include "engine/base/Random.hpp"
#include "engine/input/TouchDispatcher.hpp"
#include "engine/scene/Scene.hpp"

namespace engine {

/// Time advances in steps of this length, and in no other way.
inline constexpr double kStepSeconds = 1.0 / 60;

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
};

/// Runs the scene, one fixed step at a time. It knows nothing of windows or wall time: the same seed and the same
/// touches give the same game.
class Director : public Installed<Director> {
public:
    using SceneMaker = std::function<Owned<Scene>()>;

    explicit Director(std::uint64_t seed = 1);
    ~Director();

    /// Touches and the back key, actions, updates, a change of scene; then the removed nodes are destroyed.
    void step();
    /// Seconds of steps so far.
    double time() const { return static_cast<double>(_steps) * kStepSeconds; }

    Scene* scene() const { return _scene.get(); }
    /// At the end of this step the running scene leaves, and only then is the next one made.
    void replaceScene(SceneMaker next);
    bool isChangingScene() const { return static_cast<bool>(_nextScene); }
    /// The running scene leaves at once, with its exit hooks. The owner calls this while the services that those
    /// hooks use still exist.
    void endScene();

    /// The size of the design screen, for the scenes made from now on.
    Size screen() const { return _screen; }
    void setScreen(Size size) { _screen = size; }

    TouchDispatcher& touches() { return _touches; }
    void pressBackKey() { _backKeyPressed = true; }

    ActionRunner& actions() { return _actions; }
    Random& random() { return _random; }

    /// The device's clock.
    std::function<TimeOfDay()> localTime = [] { return TimeOfDay{10, 10}; };

    /// Hears of every exception that escapes a callback, from inside the `catch`. Without it they are logged.
    std::function<void(const std::string& message)> onError;

private:
    friend class Node;

    void announce(Node& node) { _arrived.emplace_back(node); }
    void scheduleUpdate(Node& node);
    void bury(std::unique_ptr<Node> node) { _removed.push_back(std::move(node)); }

    void runEntryHooks();
    void runUpdates();
    void changeScene();

    Random _random;
    Size _screen{960, 540};
    long _steps = 0;
    bool _backKeyPressed = false;
    ActionRunner _actions;
    TouchDispatcher _touches;
    std::vector<Ref<Node>> _arrived;
    std::vector<Ref<Node>> _updated;
    std::vector<std::unique_ptr<Node>> _removed;
    SceneMaker _nextScene;
    Owned<Scene> _scene;
};

/// Hands the exception that is being handled to the director's `onError`.
void reportCurrentException() noexcept;

/// Runs foreign code so that a fault in it is reported and the game goes on, without what it had begun to change in
/// the kept state. False if it threw.
template <class Call>
bool guarded(Call&& call) noexcept {
    Savepoint savepoint;
    try {
        call();
        return true;
    } catch (...) {
        savepoint.rollBack();
        reportCurrentException();
        return false;
    }
}

} // namespace engine
