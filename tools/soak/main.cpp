/*
 * Runs one soak trial, chosen by name, and prints its findings. The amount and the seed are passed
 * on to the trial, which decides how the amount is understood. Findings with faults give a failing
 * exit code, as do exceptions.
 */
#include "soak/Trials.hpp"

#include <CLI/CLI.hpp>

#include <functional>
#include <iostream>

namespace {

int run(int argc, char** argv) {
    // Serves both as the dispatch table and as the list of names that the parser accepts, so a
    // trial added here is at once available on the command line.
    const std::map<std::string, std::function<soak::Findings(unsigned, int)>> trials{{"play", soak::playAtRandom},
                                                                                     {"kill", soak::killAtRandom},
                                                                                     {"damage", soak::damageSaves},
                                                                                     {"disk", soak::fillTheDisk}};
    std::string trial;
    int amount = 0;
    unsigned seed = 1;

    CLI::App line("Tries to break Kelvora. The trials are described in docs/soak.md.", "kelvora-soak");
    line.add_option("TRIAL", trial)->required()->check(CLI::IsMember(trials));
    line.add_option("AMOUNT", amount, "Virtual minutes of play, or else rounds")
        ->required()
        ->check(CLI::PositiveNumber);
    line.add_option("--seed", seed, "Seeds everything random")->type_name("N")->capture_default_str();
    try {
        line.parse(argc, argv);
    } catch (const CLI::Success& request) {
        return line.exit(request);
    }
    // The lookup cannot miss, because IsMember has already checked the name against the same map.
    const soak::Findings findings = trials.at(trial)(seed, amount);
    // The seed is printed even when it is the default, so that the run can be started again with
    // it.
    std::cout << trial << ", seed " << seed << '\n' << findings;
    return findings.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "kelvora-soak: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
