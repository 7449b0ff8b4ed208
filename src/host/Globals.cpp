/*
 * Fills globals from config.json; a missing file, a missing key or a value of the wrong type
 * throws, and fields read before the fault keep their new values.
 */
#include "host/Globals.hpp"

#include "engine/files/Files.hpp"

#include <nlohmann/json.hpp>

namespace host {

void Globals::loadConfig() {
    const auto text = engine::Files::get().read("config.json");
    if (!text) throw std::runtime_error("config.json is missing");
    const auto config = nlohmann::json::parse(*text);
    config.at("ZV_CHANNEL_ID").get_to(ZV_CHANNEL_ID);
    config.at("ABTEST_TYPE").get_to(ABTEST_TYPE);
    CUR_VERSION = config.at("CUR_VERSION").get<std::string>();
}

} // namespace host
