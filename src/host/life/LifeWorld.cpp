#include "host/life/LifeWorld.hpp"

#include "engine/base/Log.hpp"
#include "engine/scene/Director.hpp"
#include "host/items/Items.hpp"
#include "host/life/LifeTool.hpp"
#include "host/roles/RoleConfig.hpp"

#include <bit>

namespace host {
namespace {

/// In floor units.
constexpr double kOffFloor = 10;

/// How many parts of each class a node has been given.
struct PartCounts : std::map<std::string, int> {};

/// The params that a part was built with; only a part that has changed them is worth a record.
struct BuiltWith {
    Params params;
};

bool isMovable(const LifeNode& node) {
    return node._myType != NodeKind::StaticNode;
}

bool isAstray(const Movable& thing, const WorldNode& world) {
    const LifeNode* holder = thing.holder();
    if (!holder)
        return !polygonContains(world.shape().edge, thing.point() - thing.anchorOffset(thing._size), kOffFloor);
    return !world.worldTransform()(world.extent()).overlaps(thing.worldBox());
}

} // namespace

LifeNode* nearestLifeNode(Node& node) {
    if (auto* life = dynamic_cast<LifeNode*>(&node)) return life;
    return node.parent() ? nearestLifeNode(*node.parent()) : nullptr;
}

std::vector<LifeNode*> lifeNodesIn(Node& node) {
    std::vector<LifeNode*> found;
    node.inDrawOrder([&](Node& inside) {
        if (auto* life = dynamic_cast<LifeNode*>(&inside)) found.push_back(life);
    });
    return found;
}

LifeWorld::LifeWorld() {
    registerRoles(_registry);
    registerItems(_registry);
    // A standing node's copy of its record goes back with the record, or its exit would save what was taken back.
    _saved.onRestored = [this](const RecordId& id) {
        LifeNode* node = nodeOf(id);
        if (!node) return;
        if (const NodeRecord* record = _saved.find(id)) {
            node->_myInfo = *record;
        } else if (const auto* built = node->findAttachment<BuiltWith>()) {
            node->_myInfo.params = built->params;
        }
    };
}

LifeNode* LifeWorld::nodeOf(const RecordId& id) const {
    const auto found = _standing.find(id);
    return found == _standing.end() ? nullptr : found->second.get();
}

bool LifeWorld::isLeftOut(const RecordId& id) const {
    if (_leftOut.empty()) return false;
    const NodeRecord* record = _saved.find(id);
    // Bounded, for a ring of holders.
    for (int step = 0; step <= 2 * SavedWorld::kDeepest; ++step) {
        if (_leftOut.contains(record ? record->id : id)) return true;
        if (!record) return false;
        record = _saved.find(record->parentId);
    }
    return false;
}

// From records to nodes

template <class Work>
void LifeWorld::building(Work work) {
    if (std::exchange(_building, true)) return work();
    struct End {
        bool& building;
        ~End() { building = false; }
    } end{_building};

    work();
    while (!_awaitingInit.empty()) {
        for (const Ref<LifeNode>& node : std::exchange(_awaitingInit, {})) {
            if (node) guarded([&] { node->initData(); });
        }
    }
}

void LifeWorld::buildFloor(WorldNode& world) {
    const std::vector<NodeRecord> records = _saved.onFloor(world.sceneId(), world.floor());
    building([&] {
        for (const NodeRecord& record : records) {
            if (record.parentId.empty()) restore(record, world);
        }
    });
    // Only now have all parts been built, so only now is a missing holder really missing. Those that no record
    // holds come first, so that they keep their contents.
    for (const bool evenIfHeld : {false, true}) {
        for (const NodeRecord& before : records) {
            const NodeRecord* record = _saved.find(before.id);
            if (!record || record->isPart || nodeOf(record->id) || isLeftOut(record->id)) continue;
            const NodeRecord* holder = _saved.find(record->parentId);
            const NodeRegistry::Class* type = holder ? _registry.find(holder->node) : nullptr;
            if (evenIfHeld || !type || type->kind == NodeKind::StaticNode) rescue(*record, world);
        }
    }
    // A damaged record, or a floor that has been redrawn since, may leave a thing where no finger gets to it.
    for (LifeNode* node : lifeNodesIn(world)) {
        auto* thing = dynamic_cast<Movable*>(node);
        if (!thing || !isAstray(*thing, world)) continue;
        thing->lift();
        thing->placeStaticNode(thing->worldpoint());
    }
}

void LifeWorld::restore(const NodeRecord& record, Node& parent) {
    if (record.isPart || nodeOf(record.id) || _leftOut.contains(record.id)) return;
    if (const NodeRegistry::Class* type = _registry.find(record.node)) {
        if (!guarded([&] { create(record, *type, parent); })) {
            log::warning("saved record " + record.id + " could not be built; it stays in the save, with all in it, " +
                         "but is left out until the game starts again");
        }
    } else {
        log::warning("saved record " + record.id + " is of the unknown class " + record.node + " and is skipped");
    }
}

void LifeWorld::rescue(NodeRecord record, WorldNode& world) {
    const NodeRegistry::Class* type = _registry.find(record.node);
    if (!type || type->kind == NodeKind::StaticNode) return;
    log::warning("saved record " + record.id + " has lost its holder and is set on the floor");

    const NodeRecord* holder = _saved.find(record.parentId);
    const double x = holder && holder->parentId.empty() ? holder->params.point("position").x : world.viewCentre();
    record.parentId.clear();
    record.params.set("position", Vec2{x, 0}).set("z", nullptr).set("loc", nullptr);
    _saved.store(record);
    building([&] { restore(record, world); });
    if (auto* node = dynamic_cast<Movable*>(nodeOf(record.id))) node->placeStaticNode(node->worldpoint());
}

LifeNode& LifeWorld::build(const LayoutEntry& entry, const NodeRegistry::Class& type, Node& parent) {
    LifeNode* holder = nearestLifeNode(parent);
    NodeRecord record{.node = entry.node, .params = entry.params, .isPart = type.kind == NodeKind::StaticNode};
    if (rootNode) {
        record.sceneId = rootNode->sceneId();
        record.nowIndex = rootNode->floor();
    }
    if (holder) record.parentId = holder->_myInfo.id;

    if (!record.isPart) {
        record.id = _saved.newId();
    } else if (rootNode) {
        const int count = ++(holder ? *holder : parent).attachment<PartCounts>()[entry.node];
        const RecordId owner = holder ? record.parentId : record.sceneId + std::to_string(record.nowIndex);
        record.id = owner + kPartMark + entry.node + "#" + std::to_string(count);
        if (const NodeRecord* remembered = _saved.find(record.id)) record.params.merge(remembered->params);
    }

    LifeNode* node = nullptr;
    building([&] {
        node = &create(record, type, parent);
        for (const LayoutEntry& child : entry.child) LifeTool::loadUIAndChild(child, *node);
    });
    return *node;
}

LifeNode& LifeWorld::create(NodeRecord record, const NodeRegistry::Class& type, Node& parent) {
    const bool onFloor = rootNode == dynamic_cast<WorldNode*>(&parent) && rootNode;
    Owned<LifeNode> made;
    try {
        made = Owned<LifeNode>(type.make(record.params));
    } catch (...) {
        if (!record.id.empty()) _leftOut.insert(record.id);
        throw;
    }
    record.params = made->_myInfo.params;
    made->_myInfo = record;
    if (record.isPart) made->attachment<BuiltWith>().params = record.params;
    const bool takesDepthRule = onFloor && !record.params.has("z");
    if (takesDepthRule) made->_z = floorDepth(made->_position.y);

    // Swept only as its size doubles, or a floor would take the square of its things to build.
    if (std::has_single_bit(_standing.size()))
        std::erase_if(_standing, [](const auto& entry) { return !entry.second; });
    if (!record.id.empty()) _standing[record.id] = *made;
    _awaitingInit.emplace_back(*made);

    LifeNode* attached = nullptr;
    try {
        made->z(made->_z).onRender();
        // Its size is known now: what is not anchored at its bottom stands by the depth of its bottom.
        if (takesDepthRule && isMovable(*made)) {
            made->_z = floorDepth(made->_position.y - static_cast<Movable&>(*made).anchorOffset(made->_size).y);
            made->z(made->_z);
        }
        attached = &made.to(parent);
        attached->loadOther();
        if (LifeNode* holder = attached->holder()) holder->childLoaded(*attached);
    } catch (...) {
        // Nothing of it goes: neither it nor what it has begun to build takes its record with it.
        LifeNode& failed = attached ? *attached : *made;
        for (const LifeNode* inside : lifeNodesIn(failed)) {
            if (!inside->_myInfo.id.empty()) _leftOut.insert(inside->_myInfo.id);
        }
        if (!record.id.empty()) _leftOut.insert(record.id);
        if (attached) attached->remove();
        throw;
    }
    LifeNode& node = *attached;
    // Deeper than this, what the node holds is set on the floor along with whatever has lost its holder.
    if (record.id.empty() || _depth >= SavedWorld::kDeepest) return node;
    const std::vector<NodeRecord> children = _saved.childrenOf(record.id);
    ++_depth;
    for (const NodeRecord& child : children) restore(child, node);
    --_depth;
    return node;
}

// From nodes to records

void LifeWorld::save(LifeNode& node, Vec2 position) {
    if (node.isRemoved() || node._myInfo.id.empty() || !rootNode) return;
    LifeNode* holder = node.holder();
    if (holder && isMovable(*holder) && !holder->isSaved()) {
        _saved.store(node._myInfo); // So that saving the holder does not come back here.
        save(*holder, holder->point());
    }

    NodeRecord& record = node._myInfo;
    const RecordId parentId = holder ? holder->_myInfo.id : RecordId();
    const bool moved = !node.isSaved() || record.parentId != parentId || record.params.point("position") != position;
    if (moved) record.order = _saved.nextOrder();
    record.parentId = parentId;
    record.sceneId = holder ? holder->_myInfo.sceneId : rootNode->sceneId();
    record.nowIndex = holder ? holder->_myInfo.nowIndex : rootNode->floor();
    record.params.set("position", position);
    if (isMovable(node)) {
        const double bottom = position.y - static_cast<Movable&>(node).anchorOffset(node._size).y;
        record.params.set("z", holder ? node.z() : floorDepth(bottom));
        record.params.set("scale", holder && node.scale() != node._size ? Params::Value(node.scale()) : nullptr);
    }
    _saved.store(record);

    for (LifeNode* inside : lifeNodesIn(node)) {
        if (inside->holder() == &node && isMovable(*inside) && !inside->isSaved()) save(*inside, inside->point());
    }
}

void LifeWorld::saveParams(LifeNode& node) {
    if (node._myInfo.id.empty()) return;
    if (const NodeRecord* stored = _saved.find(node._myInfo.id)) {
        // Only the params: the record may have been sent to another floor along with its holder.
        NodeRecord record = *stored;
        record.params = node._myInfo.params;
        _saved.store(record);
    } else if (const auto* built = node.findAttachment<BuiltWith>(); built && built->params != node._myInfo.params) {
        _saved.store(node._myInfo);
    }
}

void LifeWorld::edit(const RecordId& id, const std::function<void(NodeRecord&)>& change) {
    const NodeRecord* stored = _saved.find(id);
    if (!stored) return;
    NodeRecord record = *stored;
    LifeNode* node = nodeOf(id);
    if (node) record.params = node->_myInfo.params;
    change(record);
    if (node) node->_myInfo = record;
    _saved.store(record);
}

} // namespace host
