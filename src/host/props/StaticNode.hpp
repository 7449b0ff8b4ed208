#pragma once

#include "host/life/LifeNode.hpp"

namespace host {

/// The base of every prop. By itself it shows `_imgName`, refuses every drop and lets every touch through.
///
/// A prop class has a `static constexpr const char* TAG`, a constructor from `const Params&` that sets
/// `_categoryName`, `_imgName` and its flags, and a line in its family's table.
class StaticNode : public LifeNode {
public:
    static constexpr NodeKind KIND = NodeKind::StaticNode;

    explicit StaticNode(const Params& params) : LifeNode(KIND, params) {}

    /// A prop's record keeps the place that it was built at, so that doors and drawers never drift. One that is
    /// meant to stay where it was moved saves its "position" itself.
    void updateNodeData() override {}

    /// Sends a released node to the floor in front of the prop: no higher than the prop's bottom + `dy`, unless it
    /// may lie `behind`. Answers `Handled`.
    Answer placeFloor(Movable& node, double dy = 0, bool behind = false);

    /// Takes a node that the prop does not keep; by default it falls to the floor.
    virtual void placeFixPos(Movable& node);

    /// Sets `_status`, or without an argument switches it between 1 and 2, and saves it.
    virtual void changeStatus(std::optional<int> status = {});

protected:
    /// Turns a `_status` of 1 into 2, and any other into 1, without saving it.
    void flipStatus();
    /// The prop's own box in the world, its height times `factor` and then `extra` world units more, for a
    /// `getInteractiveBox` that catches high drops. Its bottom stays where it is.
    Rect tallerBox(double factor, double extra = 0) const;
};

} // namespace host
