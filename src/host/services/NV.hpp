#pragma once

#include "engine/base/Installed.hpp"

#include <functional>
#include <string>

namespace host {

/// The bridge to the device's native side. No advert is ever fetched or drawn; only the banner's state is kept.
struct NativeBridge : engine::Installed<NativeBridge> {
    NativeBridge() = default;

    bool bannerShown = false;
    /// Where the native side offers it, hears of every uncaught error on iOS.
    std::function<void(const std::string& report)> errorHook;
};

namespace NV {

inline void addAd() {
    if (auto* bridge = NativeBridge::find()) bridge->bannerShown = true;
}

inline void removeAdChannel() {
    if (auto* bridge = NativeBridge::find()) bridge->bannerShown = false;
}

} // namespace NV
} // namespace host
