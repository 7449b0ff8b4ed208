#pragma once

#include "engine/scene/Scene.hpp"
#include "host/life/LifeNode.hpp"
#include "host/life/WorldNode.hpp"

#include <map>

namespace host {

/// A finger that has moved no further than this, in screen points, is tapping.
inline constexpr double kTapSlop = 10;

/// The base of a life scene's main layer. It shows one floor at a time, and turns the fingers that nothing above it
/// takes into touches on life nodes or into scrolling.
class LifeLayer : public Layer {
public:
    /// The depth of carried things on the layer. The world lies below; popups and screen controls belong above.
    static constexpr double kHandDepth = 10;

    LifeLayer(Scene& scene, std::string sceneId);

    void onRender() override;
    void update(double seconds) override;
    bool hitTest(Vec2) const override { return true; }
    BeganSign onTouchBegan(const Touch& touch) override;
    MovedSign onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// Takes down the floor that is shown, if any, and stands an empty world for the next. The caller draws the
    /// backdrop into it, and then furnishes it with `LifeTool::buildFloor`.
    WorldNode& openFloor(int floor, FloorShape shape);

    /// The node in which things hang while they are carried. It is in screen space.
    Node& hand() const { return *_hand; }
    /// The node in whose space a node that is put down beside a prop stands.
    Node& getFloorNode(const Node& node, const Node& prop) const;

    /// True: the world takes no touch, and what is being carried is let go. False: it takes touches again.
    void contorLifeTouch(bool off = false);
    bool takesTouches() const { return !_noTouch && !_lifeTouchOff; }
    /// Ends every touch on the world as if its finger had been lifted.
    void releaseFingers();
    /// -1 without a finger on the world, and one more for each. A finger counts before it is offered to a node.
    int fingerNum() const { return static_cast<int>(_fingers.size()) - 1; }

    /// A large prop hands its touch on to these, so that a drag that begins on it scrolls the world.
    void touchSuperRootNodeBegin(const Touch& touch);
    void touchSuperRootNodeMove(const Touch& touch);
    void touchSuperRootNodeEnd(const Touch& touch);

    /// Scrolls on towards the right (1) or the left (-1), or no longer (0), on behalf of a carried node.
    void pushEdge(Node& carried, int direction);

    const std::string _sceneId;
    /// The floor that is shown.
    int _nowIndex = 0;
    /// The world takes no new touch: a popup is open, or the lift is under way.
    bool _noTouch = false;

private:
    struct Offer {
        /// Null when none takes it.
        LifeNode* taker = nullptr;
        /// A node that holds another finger lies in front of the ones that might.
        bool shielded = false;
    };

    /// Offers the finger to the nodes under it, from front to back, as far as the first that holds a finger.
    Offer offer(const Touch& touch);
    bool isTouched(const LifeNode& node) const;
    /// Whether the point is on a thing that a finger carries, or on what rides on it.
    bool isOnCarried(Vec2 point) const;

    struct Finger {
        Touch touch;
        /// Absent for a finger on the bare world.
        std::optional<Ref<LifeNode>> node;
    };
    struct EdgePush {
        Ref<Node> carried;
        int direction;
    };

    Ref<Node> _hand;
    std::map<int, Finger> _fingers;
    bool _lifeTouchOff = false;

    std::optional<int> _scrollingFinger;
    /// In screen points: how far the finger has scrolled in this step, and how fast the world glides.
    double _scrolled = 0;
    double _glide = 0;
    std::vector<EdgePush> _edgePushes;
    double _edgeSpeed = 0;
};

} // namespace host
