#include "soak/Child.hpp"
#include "soak/Inspection.hpp"
#include "soak/Sitting.hpp"
#include "soak/Survey.hpp"
#include "soak/Trials.hpp"

#include <malloc.h>

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace soak {
namespace {

constexpr double kPatience = 150;
constexpr double kSecondsBetweenChecks = 2;
constexpr int kChecksBetweenInspections = 75;

/// Caches fill for as long as there are sounds unheard and pictures unseen, so the heap is compared over the second
/// half of a long run only.
constexpr double kWarmingMinutes = 30;
constexpr double kSpareKilobytes = 1024;
constexpr double kKilobytesPerRecord = 4;

double kilobytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
#endif
}

struct Weight {
    double kilobytes, records;
};

/// Always on the first floor, freshly built.
Weight weigh(support::Session& game, Findings& findings) {
    const int floor = kelvora::hospital::mainLayer()._nowIndex;
    support::HospitalVisit visit;
    visit.visit(game, 1);
    game.wait(2);
    noteFaults(game, findings);
    const Weight weight{kilobytesInUse(), static_cast<double>(host::LifeWorld::get().saved().records().size())};
    visit.rideTo(floor);
    return weight;
}

} // namespace

Findings playAtRandom(unsigned seed, double minutes) {
    Findings findings;
    support::Session game(optionsFor(seed));
    const std::vector<std::string> roles = savedRoles();
    Child child(game, seed, findings, kPatience);
    Inspection inspection(game, findings);
    findings.figures["records at first"] = static_cast<double>(host::LifeWorld::get().saved().records().size());

    std::optional<Weight> halfway;
    double& played = findings.figures["minutes of play"];
    try {
        while (played < minutes) {
            const double began = game.time();
            for (int check = 0; check < kChecksBetweenInspections; ++check) {
                findings.circumstances = "seed " + std::to_string(seed) + ", second " + std::to_string(game.time());
                child.play(kSecondsBetweenChecks);
                checkRecords(roles, findings);
                noteFaults(game, findings);
            }
            child.stop();
            played += (game.time() - began) / 60;
            findings.circumstances += ", floor " + std::to_string(kelvora::hospital::mainLayer()._nowIndex);
            inspection.run();
            if (!halfway && played > minutes / 2) halfway = weigh(game, findings);
        }
        const Weight last = weigh(game, findings);
        findings.figures["records at the end"] = last.records;
        findings.figures["heap halfway, kB"] = halfway->kilobytes;
        findings.figures["heap at the end, kB"] = last.kilobytes;
        const double allowed = kSpareKilobytes + kKilobytesPerRecord * std::max(last.records - halfway->records, 0.0);
        if (minutes > 2 * kWarmingMinutes && last.kilobytes > halfway->kilobytes + allowed) {
            findings.note("the heap keeps growing");
        }
        game.restart();
        tourFloors(game, roles, findings);
    } catch (const std::exception& error) {
        findings.note(error.what());
    }
    noteFaults(game, findings);
    return findings;
}

} // namespace soak
