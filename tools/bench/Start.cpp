/*
 * Times the start of the game by launching kelvora-bench as a fresh process for each sample: the
 * child draws one frame and exits at once, and the parent takes the median wall time.
 */
#include "Measures.hpp"
#include "Timing.hpp"
#include "kelvora/Application.hpp"
#include "support/Process.hpp"

#include <GLES3/gl3.h>

#include <cstdlib>
#include <stdexcept>

namespace bench {
namespace {

constexpr int kStarts = 5;

} // namespace

void showFirstFrame() {
    kelvora::Application app({.dataDir = std::filesystem::current_path(),
                              .window = {.size = kWindow, .offscreen = true},
                              .audio = engine::AudioOutput::Loopback});
    app.step();
    app.draw();
    // OpenGL may still be working on queued commands; without this wait the frame could be missing
    // from the time.
    glFinish();
    // Taking the game down again is no part of its start.
    std::_Exit(EXIT_SUCCESS);
}

double startMilliseconds() {
    const auto start = [] {
        const support::ProcessResult run = support::runShell(std::string("kelvora-bench ") + kFirstFrameOption);
        if (run.exitCode != EXIT_SUCCESS) throw std::runtime_error("the game did not start: " + run.err);
    };
    std::vector<double> times(kStarts);
    for (double& time : times) time = timeOf(wallTime, start);
    // Index 0.5 * 5 truncates to 2, the third smallest.
    return median(times);
}

} // namespace bench
