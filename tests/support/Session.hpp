#pragma once

#include "duredirodoz/Device.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Scene.hpp"
#include "support/TempFolder.hpp"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace kelvora {
class Application;
}

namespace support {

using engine::Vec2;

/// The three shapes of window that everything must work in: 16:9, 4:3 and 21:9.
inline constexpr engine::Size kShapes[] = {{1280, 720}, {1024, 768}, {1680, 720}};

/// One sitting at the real game, on virtual time, without display or sound. Points are design-screen points and times
/// are seconds. What cannot be done throws a `std::runtime_error`. Only one can exist at a time.
class Session {
public:
    struct Options {
        unsigned seed = 1;
        /// The window, in pixels.
        engine::Size size{1280, 720};
        /// A fresh temporary folder unless given.
        std::filesystem::path dataDir;
        duredirodoz::Device::Kind device = duredirodoz::Device::Kind::Handheld;
        /// When empty, the game stops short of its first scene and an empty one runs, for nodes that a test adds.
        std::string firstScene = "hospital";
        engine::AudioOutput audio = engine::AudioOutput::None;
    };

    struct Log {
        std::vector<std::string> sounds;
        /// Analytics events: "recordrtvwkp002", or with an argument "recordrtvwkp004:vision".
        std::vector<std::string> events;
        std::vector<std::string> errors;
        std::vector<std::string> missing;
    };

    Session();
    explicit Session(Options options);
    ~Session();

    /// Closes the game as the player would, and starts it again on the same folder.
    void restart();
    /// Closes the game; nothing but `restart` and the logs may be used afterwards.
    void close();
    /// Changes the scene, and returns once the new one runs.
    void enter(const std::string& name, std::any params = {});

    /// Gives the window another size, as long as no picture has been taken.
    void resize(engine::Size pixels);

    void step();
    void wait(double seconds);
    /// Lets time pass until the condition holds; false when it still does not after `seconds`.
    bool waitUpTo(double seconds, const std::function<bool()>& condition);
    /// The same, but throws when the time is up.
    void waitUntil(const std::function<bool()>& condition, double seconds = 30,
                   std::source_location caller = std::source_location::current());
    /// Since the first start.
    double time() const;

    /// One finger's events, and the back key; each takes one step.
    void down(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void up(int finger = 0);
    void back();
    /// Lifts every finger, in one step.
    void liftFingers();
    /// Moves a finger that is down in a straight line.
    void glide(Vec2 to, double seconds, int finger = 0);

    void tap(Vec2 point);
    void tap(const engine::Node& node) { tap(centreOf(node)); }
    void drag(Vec2 from, Vec2 to, double seconds = 0.5);
    /// Down at the first point, through the others at an even speed, and up at the last.
    void stroke(const std::vector<Vec2>& points, double seconds);
    /// Random taps, drags, second fingers and back keys. Leaves no finger down.
    void monkey(double seconds, bool backKeys = true);

    /// Writes a PNG of the screen.
    void shot(const std::filesystem::path& file);
    /// From now on writes 0001.png, 0002.png... at the interval.
    void film(const std::filesystem::path& folder, double interval);

    engine::Scene& scene() const;
    /// The name under which the running scene is entered: "hospital", "vision"...
    std::string sceneName() const;
    /// Every node of the scene, parents first.
    std::vector<engine::Node*> nodes() const;

    /// The nodes of a class, or of one derived from it, hidden ones too.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (engine::Node* node : nodes()) {
            if (auto* typed = dynamic_cast<T*>(node)) found.push_back(typed);
        }
        return found;
    }
    /// The first of them, or null.
    template <class T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.front();
    }
    /// The first of them, waiting for it if need be.
    template <class T>
    T& await(std::source_location caller = std::source_location::current()) {
        waitUntil([this] { return find<T>() != nullptr; }, 30, caller);
        return *find<T>();
    }
    /// The visible nodes whose picture's path contains `part`.
    std::vector<engine::Node*> findPictures(const std::string& part) const;
    engine::Node* findPicture(const std::string& part) const;

    /// The node's own box on the screen, and the middle of that.
    static engine::Rect boxOf(const engine::Node& node);
    static Vec2 centreOf(const engine::Node& node) { return boxOf(node).centre(); }

    /// What has happened since the last `takeLog`.
    const Log& log() const { return _log; }
    Log takeLog();
    /// Every error and missing asset so far, whatever `takeLog` has taken. A test that provokes one clears it.
    std::vector<std::string>& faults() { return _faults; }
    const std::filesystem::path& dataDir() const { return _options.dataDir; }
    unsigned seed() const { return _options.seed; }

    /// Runs after every step, once that has been saved.
    std::function<void()> onStep;

private:
    struct Film {
        std::filesystem::path folder;
        double interval;
        double start;
        int frames = 0;
    };

    void start();
    void shootFilm();
    Vec2& heldFinger(int finger);
    int freeFinger() const;
    void follow(const std::vector<Vec2>& points, double seconds, int finger);

    Options _options;
    /// Apart from the game's generator, so that the monkey changes the game by its touches alone.
    engine::Random _monkeyRandom;
    std::optional<TempFolder> _temp;
    Log _log;
    std::vector<std::string> _faults;
    std::map<int, Vec2> _fingers;
    std::optional<Film> _film;
    long _steps = 0;
    std::unique_ptr<kelvora::Application> _app;
};

} // namespace support
