#pragma once

#include "engine/base/Installed.hpp"

#include <optional>
#include <string>

namespace host {

/// What the host app tells its sub-packages about itself.
struct Globals : engine::Installed<Globals> {
    Globals() = default;

    /// Takes the channel, the experiment group and the version from "config.json"; throws when that cannot be done.
    void loadConfig();

    /// The store through which the app was handed out.
    std::string ZV_CHANNEL_ID;
    /// The experiment group; "0" lets loading curtains speak.
    std::string ABTEST_TYPE;
    std::optional<std::string> CUR_VERSION;
    /// The sub-package that runs, and the one that is being updated.
    std::optional<std::string> CURRENT_MODULE_NAME;
    std::optional<std::string> ZV_CURRENT_UPDATE_MODULE;
};

inline Globals& globals() {
    return Globals::get();
}

} // namespace host
