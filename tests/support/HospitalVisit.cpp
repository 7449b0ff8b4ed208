/*
 * Plays the hospital for a test: it enters a floor, looks up nodes, and turns a wish such as
 * carrying a thing into touches at computed points. The session has to be set first, by the
 * constructor or by visit, since the touches go through it. Points are worked out from where the
 * nodes stand at that moment, so scrolling comes before measuring. Between picking up and
 * carrying, _finger remembers where the touch is.
 */
#include "support/HospitalVisit.hpp"

#include "duredirodoz/ST.hpp"
#include "host/life/LifeTool.hpp"
#include "host/life/Picking.hpp"
#include "host/roles/Role.hpp"
#include "host/roles/RoleConfig.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/com/HospitalDataConfig.hpp"

namespace support {
namespace {

using namespace host;
using kelvora::hospital::mainLayer;

/// A floor y that lies within the edge of every floor, in front of all that stands on it.
constexpr double kFrontY = 28;
constexpr int kGripRows = 12;

/// The points at which a finger meets the node; first those where nothing else is offered the finger before it.
std::vector<Vec2> gripsOn(const Movable& node) {
    std::vector<Vec2> free;
    std::vector<Vec2> covered;
    const Rect box = node.worldBox();
    // Rows 1 to 11 of 12 leave out the two edges of the box, and each row is tried in its middle
    // first.
    for (int row = 1; row < kGripRows; ++row) {
        for (const double across : {0.5, 0.35, 0.65, 0.2, 0.8, 0.05, 0.95}) {
            const Vec2 point{box.x + box.w * across, box.y + box.h * row / kGripRows};
            const auto under = nodesUnderFinger(LifeTool::rootNode(), point);
            const auto met = std::ranges::find(under, &node);
            const auto isThing = [](const LifeNode* other) { return other->_myType != NodeKind::StaticNode; };
            // An item or role in front could take the finger instead of the node, so such a point
            // is dropped; one with only props in front is kept as second choice.
            if (met == under.end() || std::any_of(under.begin(), met, isThing)) continue;
            (met == under.begin() ? free : covered).push_back(point);
        }
    }
    return free.empty() ? covered : free;
}

} // namespace

void HospitalVisit::visit(Session& game, int floor) {
    _game = &game;
    ST::setString(kelvora::kFirstGuideKey, "2");
    enter(floor, {});
}

void HospitalVisit::enter(int floor, std::optional<Vec2> view) {
    _game->enter("hospital", kelvora::HospitalSceneParams{floor, view});
    _game->step();
}

LifeNode& HospitalVisit::standing(const RecordId& id) const {
    LifeNode* node = LifeTool::nodeOf(id);
    if (!node) throw std::runtime_error("nothing on this floor stands for the record " + id);
    return *node;
}

void HospitalVisit::bringIntoView(const Node& node) {
    WorldNode& world = LifeTool::rootNode();
    world.centreOn(world.toLocal(node.worldBox().centre()).x);
}

Movable& HospitalVisit::spawn(const LayoutEntry& entry) {
    WorldNode& world = LifeTool::rootNode();
    LayoutEntry placed = entry;
    placed.params.set("position", Vec2{world.viewCentre(), kFrontY});
    auto& node = dynamic_cast<Movable&>(LifeTool::loadUIAndChild(placed, world));
    node.p(node.point() + node.anchorOffset(node._size));
    // Saved after the shift, so that the record is made from the final place.
    LifeTool::saveData(node);
    _game->step();
    return node;
}

Role& HospitalVisit::spawnRole(const std::string& name) {
    const LayoutEntry* record = findRoleConfig(name);
    if (!record) throw std::runtime_error("no character is named " + name);
    return *spawn(*record).asRole();
}

void HospitalVisit::pickUp(Movable& node) {
    bringIntoView(node);
    const std::vector<Vec2> grips = gripsOn(node);
    if (grips.empty()) throw std::runtime_error("no finger can reach the " + node._categoryName);
    _finger = grips.front();
    _game->down(_finger);
    if (node.isHeld()) return;
    // Lifts the finger before throwing, so that no touch stays down in the session.
    _game->up();
    throw std::runtime_error("something else took the finger that was meant for the " + node._categoryName);
}

void HospitalVisit::carry(Movable& node, const Node& target, Vec2 point, double settle) {
    if (!node.isHeld()) pickUp(node);
    // By way of a point far enough off that the touch is no tap.
    _finger = V.centre() + Vec2{0, _finger.y < V.h_2 ? 50 : -50};
    _game->move(_finger);

    WorldNode& world = LifeTool::rootNode();
    // Scrolls with the node in hand, and before the target is measured, since scrolling changes
    // where the target's point lies in world space.
    world.centreOn(world.toLocal(target.toWorld(point)).x);
    // The finger moves by what the node's bottom centre still lacks: from (400, 300) to a target
    // at (500, 280) that is (100, -20), wherever on the node the finger holds it.
    _game->move(_finger + target.toWorld(point) - node.worldBox().bottomCentre());
    _game->up();
    _game->wait(settle);
}

void HospitalVisit::carryToFloor(Movable& node) {
    const WorldNode& world = LifeTool::rootNode();
    carry(node, world, {bottomIn(node, world).x, 0});
}

void HospitalVisit::tapOn(const Node& node, std::optional<Vec2> point) {
    bringIntoView(node);
    _game->tap(node.toWorld(point.value_or(node.centre())));
}

void HospitalVisit::rideTo(int floor) {
    mainLayer().enterNextFloor(floor);
    _game->step();
}

void HospitalVisit::rideAwayAndBack() {
    const int floor = mainLayer()._nowIndex;
    // Read before the rides, which build the floor anew and would lose the scroll position.
    const double x = LifeTool::rootNode().px();
    rideTo(floor == 1 ? 2 : 1);
    rideTo(floor);
    LifeTool::rootNode().scrollTo(x);
}

void HospitalVisit::restart() {
    // Floor and view are read while the old session still has its world.
    const int floor = mainLayer()._nowIndex;
    const Vec2 view = LifeTool::rootNode().point();
    _game->restart();
    enter(floor, view);
}

engine::Size HospitalVisit::carriedSize(const Movable& node) {
    const double scale = node._size * VOSPEL_BG_SCALE2;
    return {node.cw() * scale, node.ch() * scale};
}

Vec2 HospitalVisit::bottomIn(const Node& node, const Node& space) {
    return space.toLocal(node.worldBox().bottomCentre());
}

bool HospitalVisit::isOnFloor(const Node& node) {
    return node.parent() == &LifeTool::rootNode();
}

int HospitalVisit::timesHeard(const std::string& sound) const {
    return static_cast<int>(std::ranges::count(_game->log().sounds, sound));
}

} // namespace support
