#include "engine/platform/ReleaseLog.hpp"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

constexpr std::size_t kMaxBytes = 512 * 1024;

spdlog::logger& logToStandardError() {
    const auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_pattern("%v");
    const auto logger = std::make_shared<spdlog::logger>("", console);
    logger->flush_on(spdlog::level::info);
    // A full disk is reported once, by the save file, and not with every line.
    logger->set_error_handler([](const std::string&) {});
    spdlog::set_default_logger(logger);
    return *logger;
}

} // namespace

ReleaseLog::ReleaseLog(const std::filesystem::path& folder) {
    spdlog::logger& logger = logToStandardError();
    try {
        logger.sinks().push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(folder / kFileName, kMaxBytes, 1));
    } catch (const spdlog::spdlog_ex&) {
        // The folder is read-only, which leaves standard error.
    }
}

ReleaseLog::~ReleaseLog() {
    logToStandardError();
}

} // namespace engine
