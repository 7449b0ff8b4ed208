#include "soak/Trials.hpp"

#include <gtest/gtest.h>

namespace soak {
namespace {

/// The parameter is the seed, and so the shape of the window.
struct SoakTest : testing::TestWithParam<unsigned> {
    static void expectSound(const Findings& findings) { EXPECT_TRUE(findings.faults.empty()) << findings; }
};

TEST_P(SoakTest, RandomPlayBreaksNothing) {
    expectSound(playAtRandom(GetParam(), 5));
}

TEST_P(SoakTest, AKillLosesNoRoleAndNoBadge) {
    expectSound(killAtRandom(GetParam(), 4));
}

TEST_P(SoakTest, ADamagedSaveLoadsAndIsKeptAside) {
    expectSound(damageSaves(GetParam(), kindsOfDamage()));
}

TEST_P(SoakTest, AFullDiskLeavesTheSaveSound) {
    expectSound(fillTheDisk(GetParam(), 2));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SoakTest, testing::Values(1, 2, 3), testing::PrintToStringParamName());

} // namespace
} // namespace soak
