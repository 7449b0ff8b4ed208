#include "duredirodoz/R.hpp"
#include "soak/Child.hpp"
#include "soak/Inspection.hpp"
#include "soak/Sitting.hpp"
#include "soak/Survey.hpp"
#include "soak/Trials.hpp"
#include "support/Heap.hpp"

namespace soak {
namespace {

constexpr double kPatience = 150;
constexpr double kSecondsBetweenChecks = 2;
constexpr int kChecksBetweenInspections = 75;

constexpr int kFewestWeighings = 8;
/// Always on the same floor, built anew from the save, and with the unpacked masks let go: those alone make several
/// megabytes of difference between one weighing and the next. What is left grows only with the save: a record that play
/// has made, its node when it lies on the weighed floor, and the database's pages for it come to about 2.5 kB.
constexpr int kWeighedFloor = 1;
/// For the caches that are still filling after the first quarter, such as the lengths of the sounds.
constexpr double kSpareKilobytes = 1024;
constexpr double kKilobytesPerRecord = 4;

double kilobytesInUse() {
    return static_cast<double>(support::heapBytesInUse()) / 1024;
}

struct Weight {
    double kilobytes, records;
};

/// Returns to the floor that it was on.
Weight weigh(support::Session& game, support::HospitalVisit& visit) {
    const int floor = kelvora::hospital::mainLayer()._nowIndex;
    visit.rideTo(kWeighedFloor);
    duredirodoz::R::removeAllTextures();
    game.step();
    const Weight weight{kilobytesInUse(), static_cast<double>(host::LifeWorld::get().saved().records().size())};
    visit.rideTo(floor);
    return weight;
}

/// Caches come and go, but a leak raises the least that a quarter of the run weighs.
void checkGrowth(const std::vector<Weight>& weights, Findings& findings) {
    findings.figures["records at the end"] = weights.back().records;
    const auto quarter = std::ssize(weights) / 4;
    if (quarter < kFewestWeighings) return;
    std::array<Weight, 4> least{};
    for (int index = 0; index < 4; ++index) {
        least[index] = std::ranges::min(std::span(weights).subspan(index * quarter, quarter), {}, &Weight::kilobytes);
        findings.figures["least heap of quarter " + std::to_string(index + 1) + ", kB"] = least[index].kilobytes;
    }
    // The first quarter is for the caches to fill.
    const double allowed = kSpareKilobytes + kKilobytesPerRecord * std::max(least[3].records - least[1].records, 0.0);
    if (least[3].kilobytes > least[1].kilobytes + allowed) findings.note("the heap keeps growing");
}

void countWhatPlayHasMade(Findings& findings) {
    const host::SavedWorld& saved = host::LifeWorld::get().saved();
    for (const auto& [id, record] : saved.records()) {
        if (!saved.seeds().contains(id))
            ++findings.figures["new records of " + (record.isPart ? "parts" : record.node)];
    }
}

} // namespace

Findings playAtRandom(unsigned seed, double minutes) {
    Findings findings;
    support::Session game(optionsFor(seed));
    const std::vector<std::string> roles = savedRoles();
    Child child(game, seed, findings, kPatience);
    Inspection inspection(game, findings);
    support::HospitalVisit visit(game);
    findings.figures["records at first"] = static_cast<double>(host::LifeWorld::get().saved().records().size());

    std::vector<Weight> weights;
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
            noteFaults(game, findings);
            weights.push_back(weigh(game, visit));
        }
        checkGrowth(weights, findings);
        countWhatPlayHasMade(findings);
        game.restart();
        tourFloors(game, roles, findings);
    } catch (const std::exception& error) {
        findings.note(error.what());
    }
    noteFaults(game, findings);
    return findings;
}

} // namespace soak
