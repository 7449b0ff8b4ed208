#pragma once

#include "engine/scene/Node.hpp"
#include <string>

namespace kelvora::DispensaryTools {

using namespace engine;

struct LoadingCurtain {
    Node& layer;
    double zOrder = 999'999;
    Callback callback{};
    /// "eye", "dental", "internal", "nat", "pharmacy", "obstetric" or "nursery"; for any other nothing happens.
    std::string department = "eye";
    /// Keeps the banner away.
    bool addAdMask = false;
};

/// Opens a curtain behind the department's sign, with the department's jingle, and then puts the banner up.
void loadLoading(const LoadingCurtain& params);

struct ClosingCurtain {
    Node& layer;
    double zOrder = 10;
    Callback callback{};
    /// Closed at once, and without the callback.
    bool isStatic = false;
};

/// The halves stay until `removeCurtain`. A second curtain takes the layer's fields, so the first one's halves stay.
void loadCurtainClose(const ClosingCurtain& params);
void removeCurtain(Node& layer);

} // namespace kelvora::DispensaryTools
