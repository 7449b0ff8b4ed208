#include "kelvora/Application.hpp"

#include "duredirodoz/V.hpp"
#include "duredirodoz/storage/SaveFile.hpp"
#include "engine/files/Files.hpp"
#include "engine/platform/ReleaseLog.hpp"
#include "engine/platform/ThrowTrace.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Director.hpp"
#include "host/Globals.hpp"
#include "host/life/LifeWorld.hpp"
#include "host/services/CrashReports.hpp"
#include "host/services/ErrorHandler.hpp"
#include "host/services/EventStats.hpp"
#include "host/services/NV.hpp"
#include "kelvora/game_init.hpp"

namespace kelvora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIconFile = "icon.png";

/// A window that has kept its size for this long is no longer being dragged.
constexpr double kWindowRestSeconds = 0.5;

/// The data of the build tree if the program lies in one, else that of the installation.
fs::path assetDirBesideProgram() {
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return fs::exists(prefix / "data/res/game.bin") ? prefix / "data" : prefix / "share/kelvora";
}

} // namespace

/// Each may use those above it, and goes before them. The optional ones come with the steps of the start-up.
struct Application::Services {
    explicit Services(const Options& options)
        : lock(options.dataDir), log(options.dataDir), save(options.dataDir, lock), device(options.device),
          crashReports(options.dataDir), files(options.assetDir.empty() ? assetDirBesideProgram() : options.assetDir),
          director(options.seed) {}

    ~Services() {
        director.endScene();
        // A scene that waits to be entered must not outlive the services either.
        director.replaceScene({});
    }

    duredirodoz::FolderLock lock;
    /// Right after the lock, so that what the save says as it opens goes into the log too.
    engine::ReleaseLog log;
    duredirodoz::SaveFile save;
    duredirodoz::Device device;
    host::Globals globals;
    host::NativeBridge bridge;
    host::CrashReports crashReports;
    engine::Files files;
    engine::Director director;

    std::optional<engine::Window> window;
    std::optional<engine::PictureCatalog> pictures;
    std::optional<engine::Renderer> renderer;
    std::optional<engine::Audio> audio;
    std::optional<host::EventLog> events;
    std::optional<host::LifeWorld> lifeWorld;
    std::optional<Game> game;
};

Application::Application(Options options)
    : _options(std::move(options)), _services(std::make_unique<Services>(_options)) {
    if (!_options.window.offscreen) window();
    loadArchives();
    installErrorHandler();
    const bool started = engine::guarded([this] {
        _services->globals.loadConfig();
        initEngine();
        fitScreenToWindow();
        initHost();
        startup();
    });
    if (!started) throw std::runtime_error("the game could not start");
}

Application::~Application() = default;

void Application::loadArchives() {
    engine::Files& files = _services->files;
    files.onMissing = _options.onMissing;
    for (const char* folder : {"src/", "res/"}) files.addSearchPath(folder);
    for (const char* archive : {"res/box.bin", "res/zv.bin", "res/game.bin"}) files.loadArchive(archive);
    if (_services->window) {
        // The same picture as the desktop entry's, which only a desktop that knows the entry shows.
        const auto icon = files.read(kIconFile);
        icon ? _services->window->setIcon(*icon) : files.reportMissing(kIconFile);
    }
}

void Application::installErrorHandler() {
    _services->director.onError = [this](const std::string& message) {
        host::handleError(message, engine::traceOfLastThrow());
        if (_options.onError) _options.onError(message);
    };
}

void Application::initEngine() {
    _services->pictures.emplace();
    if (_services->window) _services->renderer.emplace();
    _services->audio.emplace(_options.audio).onPlay = _options.onSound;
}

void Application::initHost() {
    _services->events.emplace(_options.dataDir).onEvent = _options.onEvent;
    _services->lifeWorld.emplace();
}

void Application::startup() {
    _services->globals.CURRENT_MODULE_NAME = "kelvora";
    Game& game = _services->game.emplace();
    // A scene keeps the screen that it was laid out for, and is shown between bars if the window changes shape.
    game.betweenScenes = [this] { fitScreenToWindow(); };
    if (_options.firstScene.empty()) {
        _services->director.replaceScene([] { return engine::make<engine::Scene>(); });
    } else {
        game.enterScene(_options.firstScene);
    }
}

void Application::fitScreenToWindow() {
    duredirodoz::adoptScreen(duredirodoz::designScreenFor(windowPixels()));
}

void Application::followWindow() {
    const engine::Size pixels = windowPixels();
    const double now = _services->director.time();
    if (std::exchange(_lastPixels, pixels) != pixels) _resizedAt = now;
    const bool fits = duredirodoz::designScreenFor(pixels) == _services->director.screen();
    if (!fits && now - _resizedAt >= kWindowRestSeconds) Game::offerNewShape();
}

void Application::step() {
    _services->director.step();
    followWindow();
    engine::guarded([this] { _services->audio->advance(engine::kStepSeconds); });
    _services->save.commit();
}

bool Application::isClosing() const {
    return _services->game && _services->game->isClosing();
}

void Application::draw() {
    const engine::Size pixels = window().pixelSize();
    if (!_services->renderer) _services->renderer.emplace();
    const engine::Director& director = _services->director;
    engine::guarded([&] {
        _services->renderer->draw(director.screen(), pixels, director.time(), [&](engine::Painter& painter) {
            if (engine::Scene* scene = director.scene()) scene->visit(painter, {});
        });
    });
}

void Application::screenshot(const fs::path& file) {
    draw();
    _services->renderer->savePng(file);
}

engine::Window& Application::window() {
    return _services->window ? *_services->window : _services->window.emplace(_options.window);
}

engine::Size Application::windowPixels() const {
    return _services->window ? _services->window->pixelSize() : _options.window.size;
}

engine::Vec2 Application::pointAt(engine::Vec2 pixel) const {
    const engine::Size screen = _services->director.screen();
    const engine::Rect shown = engine::letterbox(screen, windowPixels());
    // A finger on a bar, or dragged out of the window, counts as on the nearest edge.
    return {screen.w * std::clamp((pixel.x - shown.x) / std::max(shown.w, 1.0), 0.0, 1.0),
            screen.h * std::clamp((pixel.y - shown.y) / std::max(shown.h, 1.0), 0.0, 1.0)};
}

} // namespace kelvora
