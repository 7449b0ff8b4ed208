/*
 * Groundwork that the trials share: a seed becomes session options, a throwaway session yields the
 * role names to compare with later, and a tour rides through the floors, running the Survey checks
 * and gathering what they and the session report in one Findings.
 */
#include "soak/Sitting.hpp"

#include "kelvora/app/hospital/node/floors/Floor.hpp"
#include "soak/Survey.hpp"
#include "support/HospitalVisit.hpp"

namespace soak {

namespace fs = std::filesystem;

support::Session::Options optionsFor(unsigned seed, const fs::path& dataDir) {
    return {.seed = seed, .size = support::kShapes[seed % std::size(support::kShapes)], .dataDir = dataDir};
}

std::vector<std::string> rolesAtFirst() {
    // Has to outlive the call below, which reads the saved world of the running session.
    const support::Session fresh({.firstScene = ""});
    return savedRoles();
}

void noteFaults(support::Session& game, Findings& findings) {
    // The exchange leaves the session's list empty, so a later call does not note the same fault
    // twice.
    for (const std::string& fault : std::exchange(game.faults(), {})) findings.note(fault);
    game.takeLog();
}

void tourFloors(support::Session& game, const std::vector<std::string>& roles, Findings& findings) {
    support::HospitalVisit visit;
    visit.visit(game, 1);
    for (int floor = 1; floor <= kelvora::hospital::Floor::kCount; ++floor) {
        if (floor > 1) visit.rideTo(floor);
        checkFloor(findings);
    }
    checkRecords(roles, findings);
    noteFaults(game, findings);
}

int filesAside(const fs::path& dataDir) {
    return static_cast<int>(std::ranges::count_if(fs::directory_iterator(dataDir), [](const fs::path& file) {
        return file.extension().string().starts_with(".unreadable");
    }));
}

} // namespace soak
