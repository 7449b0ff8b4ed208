/*
 * Prints a table of the game's measured costs beside their limits, or, when started with the
 * first-frame option, acts as the child process whose start is being timed. Each row is measured
 * just before it is printed, except those that share the results of one tour. A value over its
 * limit is only marked in the table and does not change the exit code; exceptions do.
 */
#include "Measures.hpp"

#include <iomanip>
#include <iostream>

namespace {

using namespace bench;

struct Unit {
    const char* sign;
    int decimals;
};

constexpr Unit kTimes{" ×", 2};
constexpr Unit kShortTime{" ms", 2};
constexpr Unit kTime{" ms", 0};
constexpr Unit kCount{"", 0};
constexpr Unit kMemory{" MB", 0};

// The comparison uses the unrounded value, so 1.254 against 1.25 prints as "1.25 ×" and is still
// marked as over. The limit is printed in the default format, which keeps 1.25 and 1000 as they
// are written.
void printRow(const char* what, const Worst& measured, double limit, Unit unit) {
    std::cout << "| " << what << " | " << std::fixed << std::setprecision(unit.decimals) << measured.value << unit.sign;
    if (!measured.where.empty()) std::cout << " (" << measured.where << ')';
    if (measured.value > limit) std::cout << " **over**";
    std::cout << " | " << std::defaultfloat << std::setprecision(6) << limit << unit.sign << " |" << std::endl;
}

/// In Markdown, as the README quotes it.
void printTable() {
    std::cout << "| at " << kWindow.w << " × " << kWindow.h << " | measured | at most |\n|---|---|---|" << std::endl;
    // Runs before the other measurements because peak memory counts from the start of the process;
    // anything measured earlier would be included in it.
    const TourCosts tour = tourEverything();
    printRow("a whole frame while scrolling the busiest floor, against the same quads in bare GL",
             floorFrameAgainstBareGl(), 1.25, kTimes);
    printRow("the same for a backdrop and 200 different sprites", {spritesAgainstBareGl()}, 1.25, kTimes);
    printRow("CPU for update and batching on the busiest floor, 99th percentile", floorCpuMilliseconds(0), 1,
             kShortTime);
    printRow("the same with 1,000 more items spread over the floor", floorCpuMilliseconds(1000), 3, kShortTime);
    printRow("draw calls a frame on any floor", tour.floorDrawCalls, 20, kCount);
    printRow("draw calls a frame in any mini-game", tour.miniGameDrawCalls, 40, kCount);
    printRow("start to first frame", {startMilliseconds()}, 1000, kTime);
    printRow("change of floor or scene, the slowest", tour.changeMilliseconds, 150, kTime);
    printRow("peak resident memory over a tour of everything, software GL included", {tour.peakMegabytes}, 450,
             kMemory);
}

} // namespace

int main(int argc, char** argv) {
    try {
        // Does not return once the frame is drawn, so the check for surplus arguments below is not
        // reached in that case.
        if (argc == 2 && argv[1] == std::string(kFirstFrameOption)) showFirstFrame();
        if (argc > 1) throw std::invalid_argument("it takes no arguments, and prints what the game costs as a table");
        printTable();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "kelvora-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
