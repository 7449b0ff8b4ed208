/*
 * Gives props and scenes plain functions over the one `LifeWorld`, which holds the saved records
 * and the standing nodes. Layouts are seeded into the saved world first, and `buildFloor` then
 * furnishes the floor from those records, so `loadLayouts` has to run before it. Later changes go
 * back through the save functions. The rest finds and orders nodes on the floor and passes
 * scrolling on to the main layer.
 */
#include "host/life/LifeTool.hpp"

#include "engine/base/Log.hpp"
#include "engine/files/Files.hpp"
#include "host/roles/RoleConfig.hpp"

namespace host::LifeTool {
namespace {

/// An entry that names a class or a role that does not exist is left out, with all inside it.
std::vector<LayoutEntry> readEntries(const std::vector<Params>& list) {
    std::vector<LayoutEntry> entries;
    for (const Params& item : list) {
        LayoutEntry entry{item.text("node")};
        if (const std::string role = item.text("role"); !role.empty()) {
            const LayoutEntry* record = findRoleConfig(role);
            if (!record) continue;
            entry = *record;
            // The id is fixed by the role, so "cook" gives "rolecook" wherever its entry is
            // placed.
            entry.params.set("id", "role" + role);
        }
        if (!LifeWorld::get().registry().find(entry.node)) continue;
        entry.params.merge(item.record("params"));
        // Appended after the children that a role's own record brings along.
        for (LayoutEntry& child : readEntries(item.records("child"))) entry.child.push_back(std::move(child));
        entries.push_back(std::move(entry));
    }
    return entries;
}

/// The priorities of the node and its ancestors, outermost first. The node itself then comes after its children
/// with a negative z, and before the others.
std::vector<NodePriority> priorityPath(const Node& node) {
    // Reversed below, this pair ends the path and stands for the node among its own children.
    // Paths compare step by step: a child at z -1 has {-1, n} where its parent has {0, 0}, so it
    // ranks behind the parent; one at z 1 ranks in front.
    std::vector<NodePriority> path{{0, 0}};
    for (const Node* step = &node; step; step = step->parent()) {
        const auto* life = dynamic_cast<const LifeNode*>(step);
        path.push_back(life ? life->getNodePriority() : NodePriority{step->z(), step->arrival()});
    }
    std::ranges::reverse(path);
    return path;
}

} // namespace

WorldNode& rootNode() {
    return *LifeWorld::get().rootNode;
}

LifeLayer& mainLayer() {
    return *LifeWorld::get().mainLayer;
}

Ref<LifeNode>& _ctPrinter() {
    return LifeWorld::get().ctPrinter;
}

int _fingerNum() {
    // Asks the world directly, since `mainLayer()` throws while no scene runs.
    const Ref<LifeLayer>& layer = LifeWorld::get().mainLayer;
    return layer ? layer->fingerNum() : -1;
}

void loadLayouts(const std::string& sceneId, int floor, const std::string& folder) {
    const std::string inFolder = folder + "/";
    for (const std::string& name : Files::get().list(folder)) {
        const std::string file = inFolder + name;
        const auto layout = Params::parse(Files::get().read(file).value_or(""));
        if (!layout) {
            log::warning(file + " is not a layout; the floor is furnished without it");
            continue;
        }
        // Floor 2 and "beds.json" give "2/beds"; a name without a dot is kept whole.
        const std::string source = std::to_string(floor) + "/" + name.substr(0, name.rfind('.'));
        LifeWorld::get().saved().seed(sceneId, floor, source, readEntries(layout->records("entries")));
    }
}

void buildFloor() {
    LifeWorld::get().buildFloor(rootNode());
}

LifeNode& loadUI(const LayoutEntry& entry, Node& parent) {
    // Only class and params are passed on, so the entry's children are not built.
    return loadUIAndChild({entry.node, entry.params}, parent);
}

LifeNode& loadUIAndChild(const LayoutEntry& entry, Node& parent) {
    const NodeRegistry::Class* type = LifeWorld::get().registry().find(entry.node);
    // `LifeWorld::build` comes back here for each child entry, so an unregistered class deeper
    // down throws as well.
    if (!type) throw std::logic_error("no class is registered as " + entry.node);
    return LifeWorld::get().build(entry, *type, parent);
}

void saveData(LifeNode& node, std::optional<Vec2> position) {
    LifeWorld::get().save(node, position.value_or(node.point()));
}

void removeData(LifeNode& node) {
    for (const LifeNode* inside : lifeNodesIn(node)) LifeWorld::get().saved().erase(inside->_myInfo.id);
}

void saveNodeInfo(LifeNode& node, std::string_view key, const Params::Value& value) {
    // The node's own copy changes even when the node is already removed; only the saved record is
    // then left alone.
    node._myInfo.params.set(key, value);
    if (!node.isRemoved()) LifeWorld::get().saveParams(node);
}

void saveNodeInfo(const RecordId& id, std::string_view key, const Params::Value& value) {
    // Without a record nothing happens. If the node stands, its own copy of the record is updated
    // too.
    LifeWorld::get().edit(id, [&](NodeRecord& record) { record.params.set(key, value); });
}

void saveNodeMyInfo(const RecordId& id, const Whereabouts& whereabouts) {
    LifeWorld::get().edit(id, [&](NodeRecord& record) {
        record.sceneId = whereabouts.sceneId;
        record.nowIndex = whereabouts.nowIndex;
        record.parentId = whereabouts.parentId;
    });
}

void updateNodeData(LifeNode& node) {
    node.updateNodeData();
}

void updatetDustbinConfig(Movable& item, LifeNode&) {
    // Riders must leave before `removeData`, which erases the records of all life nodes still
    // inside the item. The list is taken beforehand, so lifting does not disturb the loop. The
    // item itself is passed over, even if it is a role.
    for (LifeNode* inside : lifeNodesIn(item)) {
        if (inside == &item || inside->_myType != NodeKind::RoleNode) continue;
        auto& rider = static_cast<Movable&>(*inside);
        rider.lift();
        rider.placeFloor();
    }
    removeData(item);
}

std::vector<NodeRecord> roleRecords() {
    std::vector<NodeRecord> roles;
    for (const auto& [id, record] : LifeWorld::get().saved().records()) {
        // A record names only its class, so the kind comes from the registry; records of unknown
        // classes are skipped.
        const NodeRegistry::Class* type = LifeWorld::get().registry().find(record.node);
        if (type && type->kind == NodeKind::RoleNode) roles.push_back(record);
    }
    return roles;
}

LifeNode* nodeOf(const RecordId& id) {
    return LifeWorld::get().nodeOf(id);
}

std::vector<LifeNode*> getNodesByRect(const Rect& box, std::initializer_list<NodeKind> kinds) {
    std::vector<LifeNode*> nodes = lifeNodesIn(rootNode());
    std::erase_if(nodes, [&](const LifeNode* node) {
        if (kinds.size() > 0 && std::ranges::find(kinds, node->_myType) == kinds.end()) return true;
        const Rect own = node->getInteractiveBox();
        // A node with an empty interactive box is never found.
        return own.empty() || !own.overlaps(box) || !node->isShown();
    });
    return nodes;
}

void sortByPriority(std::vector<LifeNode*>& nodes) {
    // The sort is stable: nodes with equal paths keep their order.
    std::ranges::stable_sort(nodes, std::greater{}, [](const LifeNode* node) { return priorityPath(*node); });
}

void sceneMove(Node& carried, int direction) {
    mainLayer().pushEdge(carried, direction);
}

void stopSceneMove(Node& carried) {
    // Does nothing once the layer is gone, so a node may call it while its scene is being taken
    // down.
    if (LifeWorld::get().mainLayer) sceneMove(carried, 0);
}

void sceneMoveAt(Node& carried, double x) {
    // On a screen 1000 wide the limits are 70 and 930: x = 950 gives 1, x = 50 gives -1, and x =
    // 70 gives 0, which ends the scrolling.
    sceneMove(carried, x > VOSPEL_SCENE_RIGHT() ? 1 : x < VOSPEL_SCENE_LEFT() ? -1 : 0);
}

} // namespace host::LifeTool
