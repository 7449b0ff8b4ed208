/*
 * Examines a played floor by poking at it and by comparing it with itself after a reload. run()
 * lets the floor settle, looks for things out of reach, then taps props and drops samples on them,
 * keeping the probes that went unanswered. It snapshots the floor, rides to the same floor and
 * snapshots again; compare() reports what differs, and a kept probe that succeeds now betrays a
 * prop that was locked. _everAnswered outlives a run, so later runs know what to expect of each
 * prop.
 */
#include "soak/Inspection.hpp"

#include "engine/scene/Director.hpp"
#include "host/life/Picking.hpp"
#include "host/roles/Role.hpp"
#include "soak/Survey.hpp"

namespace soak {

using namespace kelvora::hospital;

namespace {

/// Longer than anything that a prop does after a touch.
constexpr double kRestSeconds = 15;
constexpr double kBuildSeconds = 2;
/// Running water, a lit screen or a pointing hand need not come back with the floor.
constexpr double kPassingNodes = 40;
constexpr double kPassingActions = 30;
/// In floor units and degrees.
constexpr double kShift = 12;
constexpr double kTurn = 12;

constexpr int kTriesToOpen = 240;
/// From this try on, whoever stands in front of the furniture is carried off.
constexpr int kTriesInPlace = 80;
constexpr double kLongestPull = 90;

/// Whether these answer depends on where a fish or the belt happens to be.
bool answersByChance(const LifeNode& prop) {
    return prop.is("s_fishtank") || prop.is("s_conveyor_empty");
}

/// The prop that stands in the room, and that the node is in.
LifeNode& furnitureOf(LifeNode& node) {
    return node.holder() ? furnitureOf(*node.holder()) : node;
}

/// How the doors, drawers and backrests of a piece of furniture stand.
std::string settingOf(LifeNode& furniture) {
    // Image, status and rounded height of the props inside are strung together, so that two
    // snapshots can be matched by comparing strings. Nodes marked isPart are left out.
    std::string setting;
    for (const LifeNode* part : lifeNodesIn(furniture)) {
        if (part->_myType != NodeKind::StaticNode || part->_myInfo.isPart) continue;
        setting += part->image() + std::to_string(part->_status) + "@" + std::to_string(std::lround(part->py()));
    }
    return setting;
}

struct Looks {
    std::string what, setting;
    Vec2 place;
    double angle, scale;
    int status;
    bool moving, shown, touchable, detectable;
};

// A prop always counts as moving, so compare() checks it only for touches and drops; visibility,
// status, place, angle and scale are compared for other nodes, and only while they have no
// actions. A held node that is no prop counts as detectable whatever its flag.
Looks looksOf(LifeNode& node) {
    const LifeNode* holder = node.holder();
    const bool isProp = node._myType == NodeKind::StaticNode;
    // Whoever leans on a backrest counts as lying or as standing, by which came first.
    const bool leans = node._myType == NodeKind::RoleNode && node._status == Role::Lying;
    return {.what = "a " + node._myInfo.node + " in " + (holder ? holder->_myInfo.node : "the room"),
            .setting = settingOf(furnitureOf(node)),
            .place = node.point(),
            .angle = node.rotate(),
            // A drawer makes its contents fit when it is built.
            .scale = holder && holder->is("s_drawer") ? 1 : node.scale(),
            .status = leans ? Role::Standing : node._status,
            .moving = isProp || node.hasActions(),
            .shown = node.isShown(),
            .touchable = !node._ignoreTouch,
            .detectable = !node._ignoreDetect || (holder && !isProp)};
}

struct Snapshot {
    std::map<RecordId, Looks> looks;
    double nodes, actions;

    /// Not all furniture remembers how it was set, and what is in it may rightly differ then.
    bool isComparable(const RecordId& id, const Snapshot& other) const {
        return looks.contains(id) && other.looks.contains(id) && looks.at(id).setting == other.looks.at(id).setting;
    }
};

Snapshot takeSnapshot(const support::Session& game) {
    Snapshot snapshot{.nodes = static_cast<double>(game.nodes().size()),
                      .actions = static_cast<double>(Director::get().actions().size())};
    for (LifeNode* node : lifeNodesIn(LifeTool::rootNode())) {
        if (node->_myType == NodeKind::StaticNode || node->isSaved()) snapshot.looks[node->_myInfo.id] = looksOf(*node);
    }
    return snapshot;
}

void compare(const Snapshot& played, const Snapshot& rebuilt, Findings& findings) {
    const auto both = [](double one, double other) { return std::to_string(one) + " for " + std::to_string(other); };
    if (played.nodes > rebuilt.nodes + kPassingNodes) findings.note("nodes pile up", both(played.nodes, rebuilt.nodes));
    if (played.actions > rebuilt.actions + kPassingActions) {
        findings.note("actions pile up", both(played.actions, rebuilt.actions));
    }
    for (const auto& [id, before] : played.looks) {
        if (!played.isComparable(id, rebuilt)) continue;
        const Looks& after = rebuilt.looks.at(id);
        if (after.touchable && !before.touchable) findings.note(before.what + " has stopped taking touches", id);
        if (after.detectable && !before.detectable) findings.note(before.what + " has stopped taking drops", id);
        if (before.moving || after.moving) continue;
        if (after.shown != before.shown) findings.note(before.what + " comes back shown or hidden", id);
        if (after.status != before.status) findings.note(before.what + " comes back in another state", id);
        // Written as a negation so that a NaN distance is reported too.
        if (const double shift = (after.place - before.place).length(); !(shift < kShift)) {
            findings.note(before.what + " comes back elsewhere", id + ", by " + std::to_string(shift));
        }
        // remainder() takes the short way round: from 355 to 5 degrees the difference of -350
        // becomes 10, which is within kTurn.
        if (std::abs(std::remainder(after.angle - before.angle, 360)) > kTurn ||
            std::abs(after.scale - before.scale) > 0.05) {
            findings.note(before.what + " comes back turned or scaled",
                          id + ", " + both(after.angle, before.angle) + ", " + both(after.scale, before.scale));
        }
    }
}

} // namespace

void Inspection::run() {
    ++_findings.figures["inspections"];
    _game.wait(kRestSeconds);
    checkFloor(_findings);
    checkReach();

    std::vector<Probe> probes;
    for (const LifeNode* prop : lifeNodesIn(LifeTool::rootNode())) {
        if (prop->_myType != NodeKind::StaticNode || leadsAway(*prop) || answersByChance(*prop)) continue;
        probes.emplace_back(prop->_myInfo.id, Stimulus::Tap);
        probes.emplace_back(prop->_myInfo.id, prop->_canPlaceRole ? Stimulus::Role : Stimulus::Item);
    }
    // A prop may only be busy with a probe of its neighbour's, so it gets a second chance.
    probes = unanswered(probes);
    _game.wait(kRestSeconds);
    probes = unanswered(probes);
    _game.wait(kRestSeconds);

    // Taken after the probes, since these may themselves have changed the floor, and both
    // snapshots must show the same state of play.
    const Snapshot played = takeSnapshot(_game);
    _visit.rideTo(mainLayer()._nowIndex);
    _game.wait(kBuildSeconds);
    const Snapshot rebuilt = takeSnapshot(_game);
    compare(played, rebuilt, _findings);
    checkFloor(_findings);

    // What is left was silent twice on the played floor though it had answered at some time. Only
    // a plain yes from the rebuilt floor proves a lock: a no or an empty answer may have other
    // reasons.
    for (const Probe& probe : probes) {
        if (!played.isComparable(probe.first, rebuilt) || answers(probe) != true) continue;
        const char* stimulus = probe.second == Stimulus::Tap    ? "taps"
                               : probe.second == Stimulus::Item ? "items"
                                                                : "roles";
        _findings.note(probe.first + " was locked against " + stimulus);
    }
}

// A yes is remembered, a no is kept only if the same probe has succeeded before, and an empty
// answer is dropped. A prop that has never reacted is thus taken to be one that does not, instead
// of being reported as stuck.
std::vector<Inspection::Probe> Inspection::unanswered(const std::vector<Probe>& probes) {
    std::vector<Probe> left;
    for (const Probe& probe : probes) {
        const std::optional<bool> answer = answers(probe);
        if (answer == true) {
            _everAnswered.insert(probe);
        } else if (answer == false && _everAnswered.contains(probe)) {
            left.push_back(probe);
        }
    }
    return left;
}

std::optional<bool> Inspection::answers(const Probe& probe) {
    const LifeNode* prop = LifeTool::nodeOf(probe.first);
    if (!prop) return false;
    if (probe.second == Stimulus::Tap) return answersTap(*prop);
    if (prop->_ignoreDetect || !prop->isShown()) return false;
    _visit.bringIntoView(*prop);
    return takes(*prop, probe.second == Stimulus::Role ? _visit.spawnRole() : _visit.spawn("D_toy"));
}

// Calls the touch handlers of the prop itself instead of sending a finger, then judges by side
// effects: a sound, or more running actions than before.
std::optional<bool> Inspection::answersTap(const LifeNode& prop) {
    const std::vector<Grip> grips = gripsOn(prop);
    if (grips.empty() || grips.front().props > 0) return false;
    // Things in front can be carried off, so they lock nothing; nor need they come back in quite the same pose.
    if (grips.front().things > 0) return std::nullopt;
    const Vec2 point = lookAt(grips.front().point);
    // The tap must not get through to anything else.
    const Touch touch{0, point, point, point};
    // The handlers may do away with the prop, so it is held by a Ref that is tested again between
    // them.
    const Ref<LifeNode> node = LifeTool::nodeOf(prop._myInfo.id);
    const std::size_t actions = Director::get().actions().size();
    _game.takeLog();
    node->_isMove = false;
    if (node->onTouchBegan2(touch) && node) node->onTouchEnded2(touch);
    mainLayer().touchSuperRootNodeEnd(touch);
    // Judged before step(), which could let sounds and actions of other nodes into the count.
    const bool answered = !_game.log().sounds.empty() || Director::get().actions().size() > actions;
    _game.step();
    if (mainLayer()._popup) {
        _game.back();
        _game.waitUntil(isAtRest);
    }
    return answered;
}

bool Inspection::takes(const LifeNode& prop, Movable& sample) {
    const Ref<Movable> kept = sample;
    const Rect box = prop.worldBox();
    // A role is let go lower than an item: over a box with y 50 and height 100, at 90 instead of
    // 130.
    const Vec2 goal{box.centre().x, box.y + box.h * (sample.isRole() ? 0.4 : 0.8)};
    const Touch touch{0, sample.worldBox().bottomCentre()};
    sample.onTouchBegan2(touch);
    sample.onTouchMoved2({0, goal, goal, goal});
    sample._isMove = true;
    sample.onTouchEnded2(touch);
    // Asked at once, before a step can move the sample on; kept is tested first since the drop may
    // have destroyed it.
    const bool taken = kept && kept->isWithin(prop);
    _game.step();

    // It is taken away as a finger would take it, once it lets itself be.
    _game.waitUpTo(kRestSeconds, [&] { return !kept || kept->canBePickedUp(); });
    if (!kept) return taken;
    // Samples must not stay behind, or they would add to the nodes that run() counts and compares
    // afterwards.
    kept->lift();
    kept->placeFloor();
    kept->remove();
    return taken;
}

void Inspection::checkReach() {
    // Collected up front, as opening furniture during the checks can change the tree of nodes;
    // each Ref is tested anew when its turn comes.
    std::vector<Ref<Movable>> things;
    for (LifeNode* node : lifeNodesIn(LifeTool::rootNode())) {
        if (auto* thing = dynamic_cast<Movable*>(node)) things.emplace_back(thing);
    }
    for (const Ref<Movable>& thing : things) {
        const LifeNode* holder = thing ? thing->holder() : nullptr;
        if (!thing || (holder && (holder->_myType != NodeKind::StaticNode || answersByChance(*holder)))) continue;
        // The safe opens to its key alone.
        if ((holder && holder->is("s_safeBox")) || canGetAt(thing)) continue;
        _findings.note("no finger reaches a thing in " + (holder ? holder->_myInfo.id : "the room"),
                       thing->_myInfo.node + " at " + std::to_string(thing->px()) + ", " + std::to_string(thing->py()));
    }
}

// Succeeds at once if the first grip has no prop in front. Otherwise it presses the grips in turn
// (with 3 grips, tries 0 to 3 use grips 0, 1, 2, 0) and accepts a hand that holds something.
// Between tries it fiddles with the furniture, and from try 80 on it may clear the way. A thing
// that vanishes meanwhile is not reported.
bool Inspection::canGetAt(const Ref<Movable>& thing) {
    for (int tries = 0; tries < kTriesToOpen && thing; ++tries) {
        const std::vector<Grip> grips = gripsOn(*thing);
        if (!grips.empty() && grips.front().props == 0) return true;
        if (!grips.empty()) {
            _game.down(lookAt(grips[tries % grips.size()].point));
            const bool held = !mainLayer().hand().childrenOf<Movable>().empty();
            mainLayer().releaseFingers();
            letGo();
            if (held) return true;
        }
        if (thing && thing->holder()) fiddleWith(furnitureOf(*thing), tries >= kTriesInPlace);
    }
    return !thing;
}

void Inspection::fiddleWith(const LifeNode& furniture, bool clearTheWay) {
    _visit.bringIntoView(furniture);
    const Rect box = furniture.getCascadeBoundingBox();
    const Vec2 point{_random.real(box.x, box.right()), _random.real(box.y, box.top())};
    const auto isOffLimits = [](const LifeNode* met) { return leadsAway(*met); };
    const auto under = nodesUnderFinger(LifeTool::rootNode(), point);
    // One way out anywhere under the point is enough to give up this try, since touching it could
    // leave the floor that is being inspected.
    if (under.empty() || std::ranges::any_of(under, isOffLimits)) return;
    if (under.front()->_myType != NodeKind::StaticNode) {
        if (clearTheWay && !under.front()->isWithin(furniture)) _game.drag(point, {point.x + box.w, 0});
        return;
    }
    _game.down(point);
    // About one touch in four becomes a sideways pull of up to 90 units either way; the rest stay
    // taps.
    if (_random.real() < 0.25) _game.glide(point + Vec2{_random.real(-kLongestPull, kLongestPull), 0}, 0.1);
    letGo();
}

void Inspection::letGo() {
    _game.up();
    if (mainLayer()._popup) _game.back();
    _game.wait(0.7);
}

Vec2 Inspection::lookAt(Vec2 floorPoint) {
    // Must come before toWorld(), whose result depends on where the view stands.
    LifeTool::rootNode().centreOn(floorPoint.x);
    return LifeTool::rootNode().toWorld(floorPoint);
}

} // namespace soak
