/*
 * Turns an uncaught error into a tagged report and hands it on in turn to the log, the native hook
 * and the crash file. Each of the latter two is skipped when its service is not installed.
 */
#include "host/services/ErrorHandler.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Device.hpp"
#include "engine/base/Log.hpp"
#include "host/Globals.hpp"
#include "host/services/CrashReports.hpp"
#include "host/services/NV.hpp"

namespace host {
namespace {

using duredirodoz::Device;

// With a package and a scene the tag reads like "(kelvora)[AtmScene]". Without a scene it is
// "[nullScene]" alone, whatever the package.
std::string sceneTag() {
    const engine::Scene* scene = duredirodoz::D::getRunningScene();
    if (!scene) return "[nullScene]";
    std::string tag = "[" + (scene->name.empty() ? "noNameScene" : scene->name) + "]";
    const Globals* app = Globals::find();
    if (!app) return tag;
    // A module being updated takes precedence over the current one.
    const auto& package = app->ZV_CURRENT_UPDATE_MODULE ? app->ZV_CURRENT_UPDATE_MODULE : app->CURRENT_MODULE_NAME;
    return package ? "(" + *package + ")" + tag : tag;
}

std::string versionTag() {
    const Globals* app = Globals::find();
    return app && app->CUR_VERSION ? "'" + *app->CUR_VERSION + "'" : "";
}

} // namespace

void handleError(const std::string& message, const std::string& trace) {
    const std::string tag = sceneTag();
    engine::log::error("[ERROR]uncaught error: " + message + "\n");
    engine::log::error("[ERROR]" + trace);

    // The bridge can exist without a hook, and calling an empty std::function would throw.
    if (const auto* bridge = NativeBridge::find(); bridge && bridge->errorHook && Device::is(Device::Kind::Ios)) {
        bridge->errorHook("[" + tag + "]" + message + "\n" + trace);
    }
    if (const auto* reports = CrashReports::find()) {
        reports->report(versionTag() + tag + message, trace);
        engine::log::error("-------- crash report -------- " + tag + message);
    }
}

} // namespace host
