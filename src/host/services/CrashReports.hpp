/*
 * Appends crash summaries and traces to a log of limited size in the given folder.
 */
#pragma once

#include "engine/base/Installed.hpp"
#include "host/services/RecordFile.hpp"

#include <string>

namespace host {

/// The crash-report service. Reports never leave the machine.
class CrashReports : public engine::Installed<CrashReports> {
public:
    static constexpr const char* kFileName = "crashes.log";

    explicit CrashReports(const std::filesystem::path& folder) : _file(folder / kFileName, kMaxBytes) {}

    // The summary and trace form one record, so only its first line carries the time stamp.
    void report(const std::string& summary, const std::string& trace) const { _file.append(summary + '\n' + trace); }

private:
    static constexpr std::uintmax_t kMaxBytes = 512 * 1024;

    RecordFile _file;
};

} // namespace host
