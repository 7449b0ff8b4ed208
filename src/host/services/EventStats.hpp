#pragma once

#include "engine/base/Installed.hpp"
#include "host/services/RecordFile.hpp"

#include <functional>
#include <string>

namespace host {

/// The analytics service. Events never leave the machine.
class EventLog : public engine::Installed<EventLog> {
public:
    explicit EventLog(const std::filesystem::path& folder);

    void record(const std::string& event) const;
    /// Hears of each event: its name, and after a colon its argument if it has one.
    std::function<void(const std::string& event)> onEvent;

private:
    RecordFile _file;
};

/// Fire-and-forget analytics events; without the service they do nothing.
namespace eventStats {

/// The phone was tapped.
void recordrtvwkp002();
/// A tile of the phone's list was tapped.
void recordrtvwkp003(const std::string& secondName);
/// An entrance was tapped.
void recordrtvwkp004(const std::string& secondName);
/// A mini-game was finished.
void recordrtvwkp005(const std::string& secondName);
/// A mini-game was entered, and left.
void recordSecondTimeStart(const std::string& secondName);
void recordSecondTimeEnd();
/// The CT bed began a scan.
void recordlufterk071();
/// The microscope was tapped.
void recordlufterk252();
/// A department's loading curtain was shown.
void recordpwlqhd032(const std::string& department);

} // namespace eventStats
} // namespace host
