#pragma once

#include "engine/action/Steps.hpp"
#include "engine/scene/Node.hpp"

namespace host {

/// Holds the icons along the top of the screen, and takes them out of the way of a popup. While they are in, its space
/// is that of the screen.
class ScreenIcons : public engine::Node {
public:
    void enterAllIcons() { one(engine::steps::easing(engine::steps::backOut, slideTo(0))); }
    void exitAllIcons() { one(slideTo(kOutOfSight)); }

private:
    static constexpr double kOutOfSight = 160;
    static constexpr double kSeconds = 0.3;

    static engine::Step slideTo(double y) { return engine::steps::moveTo(kSeconds, {0, y}); }
};

} // namespace host
