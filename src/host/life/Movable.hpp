#pragma once

#include "host/life/LifeNode.hpp"

namespace host {

/// How `Movable::placeNode` puts a node down.
struct PlaceOptions {
    /// Of the node's anchor, in the target's space.
    Vec2 pos;
    /// By default, what lies lower is in front, between 1 and 500.
    std::optional<double> z;
    /// The height from which it settles. By default it comes from where it is.
    std::optional<double> high;
    /// Its scale in the target; `_size` by default.
    std::optional<double> size;
    bool noSnd = false;
    /// It can be touched while it settles.
    bool noIgnore = false;
};

/// An item or a role: what the child picks up, carries and lets go.
class Movable : public LifeNode {
public:
    void onRender() override;
    /// One that is removed while its floor stands leaves the saved world too, unless it failed to be built.
    void onDestructor() override;

    bool onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    void playClickSound(ClickSound sound) override;

    /// Null when it is the other kind.
    Role* asRole();
    DynamicNode* asItem();
    bool isRole() const { return _myType == NodeKind::RoleNode; }
    bool isItem() const { return _myType == NodeKind::DynamicNode; }
    /// A wheelchair, dining car or sweeper: the vehicles that most props refuse.
    bool isCart() const;

    bool isHeld() const { return _grab.has_value(); }
    bool isLanding() const { return static_cast<bool>(_landing); }
    bool canBePickedUp() const { return !_ignoreTouch && !isHeld() && !(_landing && _landingIgnoresTouch); }

    /// Makes it a child of `target`, in the scene and in the saved world. Its other actions run on.
    void placeNode(Node& target, const PlaceOptions& options);
    /// Lets it fall to the floor, at the position given in floor space or else below where it is. The place is moved
    /// as little as it takes to lie on the floor and in sight.
    void placeFloor(std::optional<Vec2> floorPoint = {});
    /// Stands it on the floor at once, at a position given in the world.
    void placeStaticNode(Vec2 worldPoint);
    /// Tells its holder that it is being taken, and frees it of all that lying there had set.
    void lift();
    /// Moves it under another node as it is, without touching its record.
    void changeParent(Node& parent, std::optional<double> z = {}) { reparent(parent, z); }

    /// From its bottom centre to its position, at this scale.
    Vec2 anchorOffset(double atScale) const;

    // What the props that hold it keep on it. Picking it up stops both actions.

    Action _moveAct;
    Action _packingAct;
    /// A ride on a swing: it goes on until the swing stops it.
    Action _workAction;
    /// The slot that it takes in a rack; 0 for none.
    int _loc;
    /// The prop that last stood it somewhere.
    Ref<LifeNode> _judgeNode;

protected:
    Movable(NodeKind kind, const Params& params);

    /// It has been lifted out of wherever it was.
    virtual void onLifted() {}
    /// It has begun to fall to the floor, and it has got there.
    virtual void onFalling() {}
    virtual void onLanded() {}
    /// It has been put in something.
    virtual void onPlaced() {}
    /// The finger has left without moving. The node has been dropped again by then.
    virtual void onTapped() {}

private:
    /// Offers it to what lies under it, from front to back.
    void drop();
    /// Hangs it in the floor's world, where it is on the screen, with the depth and record of `position`.
    void enterFloor(Vec2 position);

    /// From the finger to the position, while it is held.
    std::optional<Vec2> _grab;
    Action _landing;
    bool _landingIgnoresTouch = false;
};

} // namespace host
