#pragma once

#include "engine/scene/Node.hpp"
#include <string>

namespace kelvora::DispensaryTools {

using namespace engine;

struct IrisOut {
    /// The middle of the screen when absent.
    std::optional<Vec2> pos{};
    /// The shape of the hole.
    std::string imgPath = "common/round.png";
    double time = 0.5;
    /// The size at which the hole stops; with `isClose` it snaps shut `delayTime` later.
    double scale = 0;
    double delayTime = 0.5;
    bool isClose = true;
    Callback callback{};
    /// The cover is this picture, unless a colour is given.
    std::string bgPath = "common/holebg.png";
    std::optional<Color> color{};
    double opacity = 255;
};

/// What the hole of a closing iris has attached.
struct IrisCover {
    Ref<Node> _clip;
    Ref<Node> _black;
};

/// Covers the layer but for a hole, which closes in on a point. The cover stays. Returns the hole.
Node& exitSceneScale(Node& layer, const IrisOut& options = {});

struct IrisIn {
    std::optional<Vec2> pos{};
    std::string imgPath = "common/round.png";
    double time = 0.6;
    /// The size at which the hole lingers before it opens wide.
    double scale = 0;
    Callback callback{};
    std::string holeBg = "common/holebg.png";
};

/// Covers the layer, and opens a hole from a point until the cover is gone.
void enterSceneScale(Node& layer, const IrisIn& options = {});

} // namespace kelvora::DispensaryTools
