#pragma once

#include "engine/scene/Node.hpp"
#include "host/life/Params.hpp"

namespace host {

class ScreenIcons;

/// The depth rule: what stands lower on the floor is drawn in front.
constexpr double floorDepth(double bottomY) {
    return -10 * bottomY;
}

/// What a floor's backdrop decides.
struct FloorShape {
    /// The outline of the area on which things stand.
    std::vector<Vec2> edge;
    /// The x range over which the view scrolls.
    double left = 0;
    double right = 0;
};

/// The scrolling world of the floor that is shown. Its own space is floor space.
class WorldNode : public Node {
public:
    WorldNode(std::string sceneId, int floor, FloorShape shape);

    void onRender() override;
    void onExitTransitionStart() override { _closing = true; }
    /// Saves the params of everything on the floor, after their exit hooks.
    void onDestructor() override;

    const std::string& sceneId() const { return _sceneId; }
    int floor() const { return _floor; }
    const FloorShape& shape() const { return _shape; }
    /// All that the view can show, in floor space.
    Rect extent() const;
    /// True once the floor is being taken down: what goes with it stays in the saved world.
    bool isClosing() const { return _closing; }

    /// Sets the world's x, as far as the floor reaches, and moves the listener along.
    void scrollTo(double x);
    void centreOn(double floorX);
    /// The floor x in the middle of the screen.
    double viewCentre() const;

    /// The darkness over the whole floor.
    Ref<Node> _mask;
    Ref<ScreenIcons> _fixedNode;

private:
    std::string _sceneId;
    int _floor;
    FloorShape _shape;
    bool _closing = false;
};

} // namespace host
