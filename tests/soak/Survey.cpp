/*
 * Judges the running hospital by comparing the saved records, the live nodes and the role names
 * that the caller took earlier. The record check follows parent ids through the saved world alone,
 * while the floor check sets the records and nodes of the current floor against each other in both
 * directions. Problems go into the caller's Findings and do not stop a check. The search for grips
 * sends no touch; it asks which nodes lie under a grid of points and counts what comes before the
 * wanted one.
 */
#include "soak/Survey.hpp"

#include "engine/scene/Director.hpp"
#include "host/life/Picking.hpp"
#include "kelvora/app/hospital/node/building/S_elevator.hpp"
#include "kelvora/app/hospital/node/building/S_elevatorButton.hpp"
#include "kelvora/app/hospital/node/entrances/S_baseSecondaryEntrance.hpp"
#include "kelvora/app/hospital/node/floors/Floor.hpp"

namespace soak {

using namespace kelvora::hospital;

namespace {

constexpr int kGripsAcross = 7;
constexpr int kDeepestNesting = 200;

/// A part has a record only once it has something to remember; its id begins with its owner's.
const NodeRecord* holderOf(const NodeRecord& record) {
    // Shortens the parent's id by one part at a time until a record turns up: with two marks in
    // it, the whole id is tried first, then the id without its last part, then the bare owner.
    // Null means that not even the owner is saved.
    for (RecordId id = record.parentId;; id.erase(id.rfind(kPartMark))) {
        const NodeRecord* found = LifeWorld::get().saved().find(id);
        if (found || id.rfind(kPartMark) == RecordId::npos) return found;
    }
}

} // namespace

bool isInHospital() {
    return static_cast<bool>(LifeWorld::get().rootNode);
}

bool worldTakesTouches() {
    return mainLayer().takesTouches();
}

bool isAtRest() {
    return isInHospital() && worldTakesTouches() && !mainLayer()._popup;
}

bool leadsAway(const LifeNode& prop) {
    // An entrance's parts may hand their touches on to it.
    if (prop._myType != NodeKind::StaticNode) return false;
    // A part asks its holder first, and the question climbs on as long as the holder is a part
    // itself.
    if (prop._myInfo.isPart && prop.holder() && leadsAway(*prop.holder())) return true;
    const auto* entrance = dynamic_cast<const S_baseSecondaryEntrance*>(&prop);
    return (entrance && entrance->_isEntrance) || dynamic_cast<const S_elevator*>(&prop) ||
           dynamic_cast<const S_elevatorButton*>(&prop);
}

std::vector<Grip> gripsOn(const LifeNode& node) {
    WorldNode& world = LifeTool::rootNode();
    const Rect box = node.worldBox();
    std::vector<Grip> grips;
    // Of the 49 cells, cell 0 is turned into 24, which is column 3 of row 3 and so the exact
    // middle (3.5 / 7 = 0.5). Cell 24 becomes 48, the last one, and cell 25 starts again at 0.
    for (int cell = 0; cell < kGripsAcross * kGripsAcross; ++cell) {
        // From the middle outwards.
        const int turned = (cell + kGripsAcross * kGripsAcross / 2) % (kGripsAcross * kGripsAcross);
        const int column = turned % kGripsAcross;
        const int row = turned / kGripsAcross;
        const Vec2 point{box.x + box.w * (column + 0.5) / kGripsAcross, box.y + box.h * (row + 0.5) / kGripsAcross};
        if (!world.extent().contains(world.toLocal(point))) continue;
        Grip grip{world.toLocal(point)};
        for (const LifeNode* met : nodesUnderFinger(world, point)) {
            if (met == &node) grips.push_back(grip);
            // A prop that leads away spoils the point, unless an item or role comes before it in
            // the list.
            if (met == &node || (leadsAway(*met) && grip.things == 0)) break;
            ++(met->_myType == NodeKind::StaticNode ? grip.props : grip.things);
        }
        if (!grips.empty() && grips.back().props + grips.back().things == 0) return {grips.back()};
    }
    std::ranges::stable_sort(grips, {}, &Grip::props);
    return grips;
}

std::vector<std::string> savedRoles() {
    std::vector<std::string> names;
    for (const NodeRecord& role : LifeTool::roleRecords()) names.push_back(role.params.text("name"));
    return names;
}

void checkRecords(const std::vector<std::string>& roles, Findings& findings) {
    const std::vector<std::string> saved = savedRoles();
    if (saved.size() > roles.size()) findings.note("there are more roles than at first");
    for (const std::string& name : roles) {
        const auto times = std::ranges::count(saved, name);
        if (times != 1) findings.note("role " + name + " is saved " + std::to_string(times) + " times");
    }

    for (const auto& [id, record] : LifeWorld::get().saved().records()) {
        if (record.isPart) continue;
        const NodeRecord* outermost = &record;
        for (int depth = 0; outermost && !outermost->parentId.empty(); ++depth) {
            // Parents that lead back to one another would keep this loop going for ever; after 200
            // steps the chain counts as broken and is reported like a missing holder.
            outermost = depth < kDeepestNesting ? holderOf(*outermost) : nullptr;
        }
        if (!outermost) {
            findings.note("a " + record.node + " has lost its holder", id + " in " + record.parentId);
        } else if (outermost->nowIndex != record.nowIndex || record.nowIndex > Floor::kCount ||
                   record.sceneId != MainLayer::kSceneId) {
            findings.note("a " + record.node + " is saved on the wrong floor", id + " in " + record.parentId);
        }
    }
}

void checkFloor(Findings& findings) {
    WorldNode& world = LifeTool::rootNode();
    if (mainLayer().hand().childCount() > 0) findings.note("something is left in the hand");
    for (const NodeRecord& record : LifeWorld::get().saved().onFloor(world.sceneId(), world.floor())) {
        const bool leftOut = LifeWorld::get().isLeftOut(record.id);
        // A missing node is no fault for a part, for a class that the registry does not know, or
        // for a record that the world lists as left out.
        if (!record.isPart && LifeWorld::get().registry().find(record.node) && !LifeTool::nodeOf(record.id) &&
            !leftOut) {
            findings.note("a " + record.node + " is saved but not there", record.id + " in " + record.parentId);
        }
    }
    for (const LifeNode* node : lifeNodesIn(world)) {
        if (node->_myType == NodeKind::StaticNode) continue;
        const LifeNode* holder = node->holder();
        const std::string what = "a " + node->_myInfo.node + " in " + (holder ? holder->_myInfo.node : "the room");
        const NodeRecord* record = LifeWorld::get().saved().find(node->_myInfo.id);
        if (!record) {
            // Inside a holder an item may go without a record; a role, or anything directly in the
            // room, may not.
            if (!holder || node->_myType == NodeKind::RoleNode) findings.note(what + " is not saved");
            continue;
        }
        // An empty parent id stands for something that is directly in the room.
        if (record->nowIndex != world.floor() || record->parentId != (holder ? holder->_myInfo.id : "")) {
            findings.note(what + " is saved elsewhere", record->id + " in " + record->parentId);
        }
        // A tower of things may grow out of view, as long as its foot can be taken.
        const bool carried = holder && holder->_myType != NodeKind::StaticNode;
        if (!carried && !world.worldTransform().inverse()(node->worldBox()).overlaps(world.extent())) {
            findings.note(what + " is out of view", record->id);
        }
    }
}

} // namespace soak
