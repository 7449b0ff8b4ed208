/*
 * Runs a playtest script from a file or standard input against one game session. A command that
 * fails is reported with its line and the script goes on, but the exit code then tells of the
 * failure. Faults that the session itself has gathered have the same effect, even if all commands
 * worked.
 */
#include "Commands.hpp"
#include "engine/platform/WindowSize.hpp"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

/// True when every command worked.
bool runScript(support::Session& game, std::istream& script) {
    bool worked = true;
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted before the line is run, and for blank lines and remarks too, so the number
        // matches the script file.
        ++number;
        try {
            playtest::runCommand(game, line, std::cout);
        } catch (const std::exception& error) {
            std::cerr << "playtest: line " << number << " (" << line << "): " << error.what() << '\n';
            worked = false;
        }
    }
    return worked;
}

int run(int argc, char** argv) {
    support::Session::Options options;
    std::string size = "1280x720";
    std::string dataDir;
    std::string scriptFile;

    CLI::App line("Plays Kelvora from a script, on virtual time. The commands are in docs/playtest.md.", "playtest");
    line.add_option("--data-dir", dataDir, "The save's folder; a fresh temporary one unless given")->type_name("D");
    line.add_option("--seed", options.seed, "Seeds everything random")->type_name("N")->capture_default_str();
    line.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
    line.add_option("SCRIPT", scriptFile, "One command a line; standard input unless given");
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Only requests such as --help end here; real mistakes in the arguments are not
        // CLI::Success and reach the handler in main().
        return line.exit(request);
    }
    options.size = engine::parseWindowSize(size);
    options.dataDir = dataDir;
    std::ifstream file(scriptFile);
    // On Linux a directory can be opened as a stream without an error, so it needs a test of its
    // own.
    if (!scriptFile.empty() && (!file || std::filesystem::is_directory(scriptFile))) {
        throw std::runtime_error("cannot read " + scriptFile);
    }

    support::Session game(options);
    const bool worked = runScript(game, scriptFile.empty() ? std::cin : file);
    game.close();
    // The faults are looked at after close(), so that those raised while closing count as well.
    return worked && game.faults().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
