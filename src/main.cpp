/*
 * Starts the game from the command line and turns its outcome into an exit code. `parseOptions`
 * gathers the settings, or returns nothing when there is no game to run; `main` hands them to the
 * application and runs its loop. Errors on the way are thrown, and end in the one handler in
 * `main`.
 */
#include "engine/platform/WindowSize.hpp"
#include "kelvora/Application.hpp"
#include "kelvora/MainLoop.hpp"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <random>

namespace {

using duredirodoz::Device;
using kelvora::Application;

// Called only when `--data-dir` is absent, so a missing home folder is no error for those who give
// one. An empty variable counts as unset.
std::filesystem::path userDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::filesystem::path(data) / "kelvora";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder to save in; give --data-dir");
    return std::filesystem::path(home) / ".local/share/kelvora";
}

/// Nothing, when the command line only asked for a text.
std::optional<Application::Options> parseOptions(int argc, char** argv) {
    bool fullscreen = false;
    std::string size = "1280x720";
    std::string dataDir;
    std::string device = "handheld";

    // The options are bound to the variables above and filled during `parse`. The defaults shown
    // in the help are read from them, so they must be set by now.
    CLI::App line("A hospital to play in.", "kelvora");
    line.set_version_flag("--version", "Kelvora " KELVORA_VERSION);
    line.add_flag("--fullscreen", fullscreen, "Fill the screen");
    line.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    line.add_option("--data-dir", dataDir, "Where the save and the logs go (~/.local/share/kelvora)")->type_name("DIR");
    line.add_option("--device", device, "On a desktop no patient rings every three minutes")
        ->check(CLI::IsMember({"handheld", "desktop"}))
        ->capture_default_str();
    try {
        // `--help` and `--version` end the parse by an exception too, and are caught here. A wrong
        // argument throws another kind, which goes on to `main`.
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        line.exit(request);
        return std::nullopt;
    }

    Application::Options options{
        .dataDir = dataDir.empty() ? userDataDir() : std::filesystem::path(dataDir),
        .window = {.title = "Kelvora", .size = engine::parseWindowSize(size), .fullscreen = fullscreen},
        .audio = engine::AudioOutput::Device,
        .device = device == "desktop" ? Device::Kind::Desktop : Device::Kind::Handheld,
        .seed = std::random_device()(),
    };
    // A folder that does not exist yet passes; a file in its place is refused before the
    // application is made.
    if (std::filesystem::is_regular_file(options.dataDir)) {
        throw std::invalid_argument("--data-dir: " + options.dataDir.string() + " is not a folder");
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    // Reaching a limit on the size of files is a full disk, not a reason to die.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        // An empty result skips the game and still counts as success.
        if (auto options = parseOptions(argc, argv)) {
            Application app(std::move(*options));
            if (!kelvora::runMainLoop(app)) {
                std::cerr << "kelvora: the game could not go on; start it again\n";
                return EXIT_FAILURE;
            }
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "kelvora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
