#pragma once

#include "duredirodoz/Device.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/platform/Window.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kelvora {

/// The running game: starts it, owns every service, and ends it with the scene's exit hooks and a last save. The
/// program, playtest and the tests all go through it.
class Application {
public:
    using Listener = std::function<void(const std::string&)>;

    struct Options {
        /// The folder of the save file and the logs.
        std::filesystem::path dataDir;
        /// The folder of the baked data; beside the program unless given.
        std::filesystem::path assetDir;
        /// An offscreen window is opened only for the first `draw`, so that the game runs without graphics.
        engine::Window::Options window{.offscreen = true};
        engine::AudioOutput audio = engine::AudioOutput::None;
        duredirodoz::Device::Kind device = duredirodoz::Device::Kind::Handheld;
        std::uint64_t seed = 1;
        /// When empty, an empty scene runs.
        std::string firstScene = "hospital";

        Listener onSound, onEvent, onError, onMissing;
    };

    /// Throws, with one line for the player, when the game cannot start.
    explicit Application(Options options);
    ~Application();

    /// One fixed step of the game, saved as one transaction.
    void step();
    /// The game has nothing left to show and asks to be closed.
    bool isClosing() const;
    void draw();
    /// Draws, and writes the frame as a PNG.
    void screenshot(const std::filesystem::path& file);

    engine::Window& window();
    /// For a game without graphics: the size that its window would have from now on.
    void assumeWindowSize(engine::Size pixels) { _options.window.size = pixels; }
    /// The design-screen point under a pixel of the window.
    engine::Vec2 pointAt(engine::Vec2 pixel) const;

private:
    struct Services;

    void loadArchives();
    void installErrorHandler();
    void initEngine();
    void initHost();
    void startup();
    void fitScreenToWindow();
    void followWindow();
    engine::Size windowPixels() const;

    Options _options;
    engine::Size _lastPixels;
    double _resizedAt = 0;
    std::unique_ptr<Services> _services;
};

} // namespace kelvora
