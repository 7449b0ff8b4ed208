#pragma once

#include "duredirodoz/V.hpp"
#include "host/life/LifeLayer.hpp"
#include "host/life/LifeWorld.hpp"
#include "host/life/Movable.hpp"

namespace host {

/// A node that is carried beyond these screen x scrolls the world.
inline double VOSPEL_SCENE_LEFT() {
    return 70;
}
inline double VOSPEL_SCENE_RIGHT() {
    return V.w - VOSPEL_SCENE_LEFT();
}

/// The life-scene toolkit, as props and scenes call it.
namespace LifeTool {

/// These two throw while no life scene runs.
WorldNode& rootNode();
LifeLayer& mainLayer();
/// -1 while no finger is on the world, and one more for each.
int _fingerNum();
/// The CT printer, stored by itself as it loads, and read as absent once it has gone with its floor.
Ref<LifeNode>& _ctPrinter();

// Building

/// Enters every layout file in a folder into the saved world, as the beginning of that floor. A file is
/// {"entries": [...]}; the entry {"role": NAME, "params": {...}} stands for that character's record. An entry of a
/// class or role that does not exist is left out, with all inside it; a file that is no layout, with a line in the log.
void loadLayouts(const std::string& sceneId, int floor, const std::string& folder);
/// Once all layouts are entered: puts right the saved records that contradict them, or that are on no floor.
void mendSavedWorld();
/// Furnishes the world node with all that the saved world has on its floor.
void buildFloor();

/// Builds the entry's node under `parent`; it is not saved. Throws for a class that is not registered.
LifeNode& loadUI(const LayoutEntry& entry, Node& parent);
LifeNode& loadUIAndChild(const LayoutEntry& entry, Node& parent);
/// The same for a class that is known here. A prop's parts are built this way, and need not be registered.
template <class T>
T& loadUI(const Params& params, Node& parent) {
    return static_cast<T&>(LifeWorld::get().build({T::TAG, params}, {NodeRegistry::maker<T>, T::KIND}, parent));
}

// The saved world

/// Enters the node, where it hangs now, with all that it carries; at `position` if it is still on its way there.
void saveData(LifeNode& node, std::optional<Vec2> position = {});
/// Takes out the node and all in it.
void removeData(LifeNode& node);
/// Writes one key of the params, and saves it at once.
void saveNodeInfo(LifeNode& node, std::string_view key, const Params::Value& value);
/// The same for a record whose node need not stand.
void saveNodeInfo(const RecordId& id, std::string_view key, const Params::Value& value);

/// Where a record belongs; an empty `parentId` is the floor itself.
struct Whereabouts {
    std::string sceneId;
    int nowIndex;
    RecordId parentId;
};
/// Moves a record, with all in it. A node that stands stays where it is until its floor is left.
void saveNodeMyInfo(const RecordId& id, const Whereabouts& whereabouts);

void updateNodeData(LifeNode& node);
/// A bin has swallowed the item: it leaves the saved world. A role that rode on it is set on the floor first.
void updatetDustbinConfig(Movable& item, LifeNode& dustbin);

/// The records of the roles on all floors.
std::vector<NodeRecord> roleRecords();
/// The node of a record, while its floor stands.
LifeNode* nodeOf(const RecordId& id);

// The floor

/// The position, in floor space, at which the node lands when it falls from where it is.
Vec2 getFloorPoint(const Movable& node);
/// The position nearest to the wanted one at which the node stands within the floor's edge and can be seen.
Vec2 settleOnFloor(const Movable& node, Vec2 position);
void placeNodeToFloor(Movable& node, Vec2 pos);
/// Puts the node on the floor beside the prop, on the side that it is nearer to. Answers `Beside`.
Answer placeNodeSide(const LifeNode& prop, Movable& node);
/// The other roles that stand in this one's place on the floor move to the left, each to a place of its own.
void clearRolesFrom(const LifeNode& role);

// Finding nodes. Boxes are tested where they are at that moment, so nothing has to register as it moves.

/// The visible life nodes on the floor whose interactive boxes meet a world box; of the given kinds, or of all.
std::vector<LifeNode*> getNodesByRect(const Rect& box, std::initializer_list<NodeKind> kinds = {});
/// Front-most first.
void sortByPriority(std::vector<LifeNode*>& nodes);

// Scrolling at the screen's edges

/// The view moves on to the right (1) or left (-1) until `stopSceneMove`, or until the node is gone.
void sceneMove(Node& carried, int direction);
void stopSceneMove(Node& carried);
/// Whichever of the two is right for a finger at this screen x.
void sceneMoveAt(Node& carried, double x);

} // namespace LifeTool
} // namespace host

namespace duredirodoz::Tool {

/// Half the width of the badge that a finish awards in the middle of the screen, in screen points.
inline constexpr double kBadgeHalfWidth = 80;

/// The world's position for a return to `rootNodePoint`, which is given in floor units: on this screen, within the
/// floor's ends, and shifted as little as it takes to show the patient at `rolePoint` together with the whole of
/// `place`, and the patient clear of the middle of the screen where the badge is awarded. Where a narrow screen
/// cannot hold the patient and the place, it keeps the patient and the right end of the place, where its entrance
/// stands.
Vec2 screenAdaptation(Vec2 rootNodePoint, Vec2 rolePoint, FloorStretch place, FloorStretch floor);

} // namespace duredirodoz::Tool
