#pragma once

#include "engine/base/Installed.hpp"
#include "host/life/NodeRegistry.hpp"
#include "host/life/SavedWorld.hpp"

namespace host {

class LifeLayer;
class WorldNode;

/// The node itself if it is a life node, or else the nearest one around it.
LifeNode* nearestLifeNode(Node& node);
/// Every life node in `node`, itself included, in the order in which they are drawn.
std::vector<LifeNode*> lifeNodesIn(Node& node);

/// The state behind `LifeTool`: it turns records into nodes, and keeps the records of the standing nodes true.
class LifeWorld : public Installed<LifeWorld> {
public:
    /// The host's own roles and items are registered from the start.
    LifeWorld();

    NodeRegistry& registry() { return _registry; }
    SavedWorld& saved() { return _saved; }

    /// Builds all that the saved world has on that floor. What has lost its holder is set on the floor.
    void buildFloor(WorldNode& world);
    /// Builds a node that is not saved yet. A prop built this way is a part of what it hangs in: it is known again
    /// at the next visit by its place among that node's parts, so it keeps its params and what was put in it.
    LifeNode& build(const LayoutEntry& entry, const NodeRegistry::Class& type, Node& parent);

    /// The node of a record, while it stands.
    LifeNode* nodeOf(const RecordId& id) const;
    /// Whether the record, or one that holds it, failed to be built in this run. It stays in the save as it is.
    bool isLeftOut(const RecordId& id) const;

    /// Records the node where it hangs now, at that position, along with what carries it and what it carries.
    void save(LifeNode& node, Vec2 position);
    /// Records the params of a node that is saved, or that is a part and has changed them.
    void saveParams(LifeNode& node);
    /// Changes a record, and the node's copy of it while it stands.
    void edit(const RecordId& id, const std::function<void(NodeRecord&)>& change);

    Ref<LifeLayer> mainLayer;
    Ref<WorldNode> rootNode;
    /// The CT printer, which the CT bed sets to work.
    Ref<LifeNode> ctPrinter;

private:
    /// Holds back `initData` until the outermost building has ended.
    template <class Work>
    void building(Work work);
    LifeNode& create(NodeRecord record, const NodeRegistry::Class& type, Node& parent);
    void restore(const NodeRecord& record, Node& parent);
    void rescue(NodeRecord record, WorldNode& world);

    NodeRegistry _registry;
    SavedWorld _saved;
    std::map<RecordId, Ref<LifeNode>> _standing;
    std::vector<Ref<LifeNode>> _awaitingInit;
    bool _building = false;
    /// How deep within saved holders the children being restored lie.
    int _depth = 0;
    std::set<RecordId> _leftOut;
};

} // namespace host
