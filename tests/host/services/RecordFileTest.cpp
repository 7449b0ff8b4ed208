/*
 * Appends far more than a record file may hold, then checks the size of its folder and the last
 * record.
 */
#include "host/services/RecordFile.hpp"

#include "support/TempFolder.hpp"
#include "support/TextFile.hpp"

#include <gmock/gmock.h>

TEST(RecordFileTest, StaysWithinItsLimitAndKeepsTheNewestRecords) {
    const support::TempFolder folder;
    const host::RecordFile file(folder.path() / "events.log", 1000);
    for (int number = 1; number <= 500; ++number) file.append("event " + std::to_string(number));

    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) total += entry.file_size();
    // The 500 texts alone exceed 4000 bytes, so old records must have gone, yet more than one
    // limit's worth stays.
    EXPECT_THAT(total, testing::AllOf(testing::Gt(1000), testing::Lt(2100)));
    EXPECT_THAT(support::readText(folder.path() / "events.log"), testing::EndsWith(" event 500\n"));
}
