#pragma once

#include "host/life/Params.hpp"

namespace host {

/// The one form in which layouts, role records and tables describe a node.
struct LayoutEntry {
    /// The name under which the node's class is registered.
    std::string node;
    Params params;
    std::vector<LayoutEntry> child;
};

/// Names a record in the saved world.
using RecordId = std::string;

/// A part's id is that of its owner, this mark, and its own name.
inline constexpr const char* kPartMark = "/~";

/// What the saved world keeps of one node.
struct NodeRecord {
    RecordId id;
    std::string node;
    std::string sceneId;
    /// The floor.
    int nowIndex = 0;
    /// Empty for a node that stands in the world itself.
    RecordId parentId;
    /// Handed back to the constructor when the floor is built again.
    Params params;
    /// A part is built by its owner's code, never from its record; the record only remembers its params.
    bool isPart = false;
    /// Siblings are built in this order, so that those of equal depth cover each other as they did.
    int order = 0;

    bool operator==(const NodeRecord&) const = default;
};

} // namespace host
