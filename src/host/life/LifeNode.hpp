#pragma once

#include "engine/scene/Sprite.hpp"
#include "host/life/LayoutEntry.hpp"

namespace host {

class DynamicNode;
class Movable;
class Role;

enum class NodeKind { StaticNode, DynamicNode, RoleNode };

/// What a node says to an item or role that is released over it.
enum class Answer {
    /// The next node behind is asked, and at last the floor.
    Refused,
    /// It has been placed, sent to the floor or handed on.
    Handled,
    /// It has been put on the floor beside the node.
    Beside,
};

/// The moments at which a node makes its own sound.
enum class ClickSound { PickedUp = 1, SetDown = 2, Landed = 3 };

/// Where a node stands among its siblings when several are under one drop.
struct NodePriority {
    double z;
    std::uint64_t arrival;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the zero that a defaulted comparison compares with.
    auto operator<=>(const NodePriority&) const = default;
};

/// A prop, an item or a role: something that the toolkit builds from a record, saves, and offers touches and drops.
///
/// Its life: constructor, `onRender`, attached to its parent, `loadOther`, its saved children attached, `initData`
/// (parents first, once everything stands), `onEnterTransitionFinish`, ..., `onExitTransitionStart`, its params
/// saved, `onDestructor`.
class LifeNode : public Sprite {
public:
    /// Shows `_imgName`, and applies `_anchor`, `_position` and `_size`.
    void onRender() override;
    virtual void loadOther() {}
    virtual void initData() {}

    /// A finger on the node, unless `_ignoreTouch` is set. True takes the touch; false leaves it to what lies
    /// behind, and at last to the world's scrolling.
    virtual bool onTouchBegan2(const Touch&) { return false; }
    virtual void onTouchMoved2(const Touch&) {}
    virtual void onTouchEnded2(const Touch&) {}

    /// An item or role is released over the node, unless `_ignoreDetect` is set.
    virtual Answer staticJudgeNode(Movable&) { return Answer::Refused; }
    /// An item, or a role, that lies in this node is being picked up; it is still a child.
    virtual void nodeTouchBegan(DynamicNode&) {}
    virtual void roleTouchBegan(Role&) {}
    /// A child has been built from a record or an entry, before anyone's `initData`.
    virtual void childLoaded(LifeNode&) {}

    /// The box, in the world, by which drops find the node and by which it is dropped.
    virtual Rect getInteractiveBox() const { return worldBox(); }
    virtual NodePriority getNodePriority() const { return {z(), arrival()}; }
    /// The world y of the node's bottom.
    double getBottomY() const { return worldBox().y; }

    virtual void playClickSound(ClickSound) {}

    /// The record follows the node's present place.
    virtual void updateNodeData();

    /// The nearest life node around this one; null for one that stands in the world.
    LifeNode* holder() const;
    bool is(std::string_view category) const { return _categoryName == category; }
    /// Whether the node has a record in the saved world.
    bool isSaved() const;
    /// Whether one of the node's own pictures, those of the life nodes in it aside, is painted at this world point:
    /// more opaque there than `kPaintedAlpha`.
    bool isPaintedAt(Vec2 world) const;
    /// Soft shadows are fainter than this, and glass is not. What is painted so takes a finger, and hides what is
    /// behind.
    static constexpr double kPaintedAlpha = 0.2;

    const NodeKind _myType;
    std::string _categoryName;
    /// What is written into its `params` is saved when the floor is left, and comes back to the constructor.
    NodeRecord _myInfo;

    std::string _imgName;
    /// These are read from the params `anchor`, `position`, `z`, `size`, `tag` and `status`.
    Vec2 _anchor;
    Vec2 _position;
    double _z;
    /// The normal scale.
    double _size;
    int _tag;
    int _status;

    bool _ignoreTouch = false;
    bool _ignoreDetect = false;
    /// On a prop: it may hold roles. On an item: it carries them.
    bool _canPlaceRole = false;
    /// Whether the present touch has moved; one that ends without is a tap.
    bool _isMove = false;

protected:
    LifeNode(NodeKind kind, const Params& params);
};

} // namespace host

namespace duredirodoz::Tool {

/// Set or clear the flag on the node and on everything in it.
void cascadeSetIgnoreDetect(Node& node, bool ignore = true);
void cascadeSetIgnoreTouch(Node& node, bool ignore = true);

} // namespace duredirodoz::Tool
