/*
 * Kills a playing process again and again and checks that its save survives. For each life
 * killAtRandom() forks a child that plays in one lasting folder and reports its time and badges
 * through shared memory, while killAt() waits for a random moment of play and sends SIGKILL. The
 * parent then opens a copy of the folder and looks for lost badges, a damaged save and faults in
 * records and floors. Progress carries over from life to life.
 */
#include "engine/scene/Director.hpp"
#include "kelvora/com/BadgeContor.hpp"
#include "soak/Child.hpp"
#include "soak/Sitting.hpp"
#include "soak/Survey.hpp"
#include "soak/Trials.hpp"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <thread>

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr double kPatience = 20;
/// In virtual seconds.
constexpr double kLongestLife = 90;
constexpr double kShareKilledAtStart = 0.1;
/// In real time: how long after its moment the signal may come, so that it falls anywhere within a step.
constexpr int kLatestMicroseconds = 3000;
constexpr int kStartMicroseconds = 100'000;

/// What the playing process tells its killer.
struct Progress {
    std::atomic<double> seconds;
    /// As of the last step that has been committed.
    std::atomic<int> badges;
};

[[noreturn]] void playUntilKilled(unsigned seed, const fs::path& folder, Progress& progress) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Findings findings;
    try {
        support::Session game(optionsFor(seed, folder));
        game.onStep = [&] {
            progress.badges = kelvora::BadgeContor::get().BADGE_AMOUNT();
            progress.seconds = game.time();
        };
        // Faults are noted in the loop's last clause, after each virtual second, so the first one
        // ends play and leads to the exit that killAt() reports as a failure.
        for (Child child(game, seed, findings, kPatience); findings.faults.empty(); noteFaults(game, findings)) {
            child.play(1);
        }
    } catch (const std::exception& error) {
        findings.note(error.what());
    }
    std::cerr << findings;
    // Ends without running the exit handlers and static destructors inherited from the parent by
    // fork().
    _exit(EXIT_FAILURE);
}

/// False if the process has ended by itself.
bool killAt(pid_t process, const Progress& progress, double second, int microsecondsLater) {
    int status = 0;
    while (progress.seconds < second) {
        // A child that has ended is reaped here and must not be signalled afterwards, as its pid
        // may by then belong to another process.
        if (waitpid(process, &status, WNOHANG) == process) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microsecondsLater));
    kill(process, SIGKILL);
    waitpid(process, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace

Findings killAtRandom(unsigned seed, int times) {
    Findings findings;
    engine::Random random(seed);
    const std::vector<std::string> roles = rolesAtFirst();
    const support::TempFolder folder;
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory with the playing process");
    // Built before the first fork, so that parent and children see the same object.
    Progress& progress = *new (shared) Progress{};

    for (int life = 1; life <= times; ++life) {
        findings.circumstances = "seed " + std::to_string(seed) + ", life " + std::to_string(life);
        const auto lifeSeed = static_cast<unsigned>(random.next());
        // Read before the fork, as the child overwrites it while playing: after 7 badges, a child
        // that loads 6 reports 6, yet the maximum below still demands 7.
        const int badges = progress.badges;
        progress.seconds = 0;
        const pid_t process = fork();
        if (process < 0) throw std::runtime_error("cannot start the playing process");
        if (process == 0) playUntilKilled(lifeSeed, folder.path(), progress);

        const bool atStart = random.real() < kShareKilledAtStart;
        // Second 0 skips the waiting loop, so the signal falls within about 0.1 s of real time
        // after the fork, when the game may still be loading.
        const double second = atStart ? 0 : random.real(0, kLongestLife);
        if (!killAt(process, progress, second, random.integer(0, atStart ? kStartMicroseconds : kLatestMicroseconds))) {
            findings.note("the game has failed before it was killed");
        }
        ++findings.figures["kills"];
        findings.figures["minutes of play"] += progress.seconds / 60;

        // A copy is examined, so that the next life meets the files as the signal has left them.
        const support::TempFolder copy;
        fs::copy(folder.path(), copy.path());
        support::Session game(optionsFor(seed, copy.path()));
        const int loaded = kelvora::BadgeContor::get().BADGE_AMOUNT();
        if (loaded < std::max(badges, progress.badges.load())) findings.note("a badge is lost");
        if (filesAside(copy.path()) > 0) findings.note("the save is damaged");
        findings.figures["badges"] = loaded;
        checkRecords(roles, findings);
        tourFloors(game, roles, findings);
    }
    munmap(shared, sizeof(Progress));
    return findings;
}

} // namespace soak
