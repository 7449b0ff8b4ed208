/*
 * Formats analytics events as text and sends them through one helper to the installed log, which
 * writes them to its file and then tells its listener.
 */
#include "host/services/EventStats.hpp"

namespace host {
namespace {

constexpr std::uintmax_t kMaxBytes = 256 * 1024;

// Looks the service up for each event, so events sent before it is installed are dropped, not
// queued.
void send(const std::string& event) {
    if (const EventLog* log = EventLog::find()) log->record(event);
}

} // namespace

EventLog::EventLog(const std::filesystem::path& folder) : _file(folder / "events.log", kMaxBytes) {}

// The listener is told even if the file did not take the record, since append reports no failure.
void EventLog::record(const std::string& event) const {
    _file.append(event);
    if (onEvent) onEvent(event);
}

namespace eventStats {

void recordrtvwkp002() {
    send("recordrtvwkp002");
}

// The argument follows the colon unescaped: "atm" gives "recordrtvwkp003:atm".
void recordrtvwkp003(const std::string& secondName) {
    send("recordrtvwkp003:" + secondName);
}

void recordrtvwkp004(const std::string& secondName) {
    send("recordrtvwkp004:" + secondName);
}

void recordrtvwkp005(const std::string& secondName) {
    send("recordrtvwkp005:" + secondName);
}

void recordSecondTimeStart(const std::string& secondName) {
    send("recordSecondTimeStart:" + secondName);
}

void recordSecondTimeEnd() {
    send("recordSecondTimeEnd");
}

void recordlufterk071() {
    send("recordlufterk071");
}

void recordlufterk252() {
    send("recordlufterk252");
}

void recordpwlqhd032(const std::string& department) {
    send("recordpwlqhd032:" + department);
}

} // namespace eventStats
} // namespace host
