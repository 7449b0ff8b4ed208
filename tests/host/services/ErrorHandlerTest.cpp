/*
 * Checks what handleError() gives to the native hook, the crash report file and the release log.
 * The call is handed none of these, so it finds the services that exist at that moment. The first
 * test therefore sets them all up afresh for each case, while the second makes nothing but the
 * bridge.
 */
#include "host/services/ErrorHandler.hpp"

#include "duredirodoz/Device.hpp"
#include "engine/platform/ReleaseLog.hpp"
#include "engine/scene/Director.hpp"
#include "host/Globals.hpp"
#include "host/services/CrashReports.hpp"
#include "host/services/NV.hpp"
#include "support/TempFolder.hpp"
#include "support/TextFile.hpp"

#include <gmock/gmock.h>

namespace host {
namespace {

using duredirodoz::Device;
using testing::EndsWith;
using testing::HasSubstr;
using Text = std::optional<std::string>;

TEST(ErrorHandlerTest, EveryReportCarriesTheSceneTag) {
    // The scene's name stands in square brackets, with the module in round ones before it. A
    // module that is updating wins over the current one, so "U" and "M" give (U)[S]. Without a
    // scene both modules are dropped.
    const struct {
        Text scene, updating, current;
        std::string tag;
    } cases[] = {
        {{}, "U", "M", "[nullScene]"}, {"S", {}, {}, "[S]"},      {"", {}, "M", "(M)[noNameScene]"},
        {"S", {}, "M", "(M)[S]"},      {"S", "U", "M", "(U)[S]"},
    };
    for (const auto& each : cases) {
        const support::TempFolder folder;
        const engine::ReleaseLog log(folder.path());
        const CrashReports reports(folder.path());
        const Device device(Device::Kind::Ios);
        Globals app;
        app.CUR_VERSION = "V";
        app.ZV_CURRENT_UPDATE_MODULE = each.updating;
        app.CURRENT_MODULE_NAME = each.current;
        std::string hooked;
        NativeBridge bridge;
        bridge.errorHook = [&](const std::string& report) { hooked = report; };
        engine::Director director;
        if (each.scene) director.replaceScene([&] { return engine::make<engine::Scene>(*each.scene); });
        director.step();

        // The braces must come out unchanged everywhere, which shows that the message is never
        // used as a format string.
        handleError("oops {}", "trace");

        EXPECT_EQ(hooked, "[" + each.tag + "]oops {}\ntrace");
        EXPECT_THAT(support::readText(folder.path() / CrashReports::kFileName),
                    EndsWith(" 'V'" + each.tag + "oops {}\ntrace\n"));
        EXPECT_THAT(support::readText(folder.path() / engine::ReleaseLog::kFileName),
                    testing::AllOf(HasSubstr("[ERROR]uncaught error: oops {}\n"), HasSubstr("[ERROR]trace\n"),
                                   EndsWith("- " + each.tag + "oops {}\n")));
    }
}

TEST(ErrorHandlerTest, NeedsNoServiceAndCallsTheHookOnIosOnly) {
    NativeBridge bridge;
    // No Device exists in this test, so any call of the hook is a failure.
    bridge.errorHook = [](const std::string&) { ADD_FAILURE(); };
    handleError("oops", "trace");
}

} // namespace
} // namespace host
