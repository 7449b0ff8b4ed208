/*
 * Lists the life nodes that a touch may mean, the likeliest first. Each node's contact with the
 * finger is graded, a touch on a salver's grip is passed from its load to the salver, and an
 * exactly hit movable may overtake weaker contacts in front of it.
 */
#include "host/life/Picking.hpp"

#include "host/life/LifeWorld.hpp"
#include "host/life/Movable.hpp"

namespace host {
namespace {

/// In screen points.
constexpr double kNearMiss = 14;
// Directions in each of two rings, 45 degrees apart, at 7 and 14 points from the finger.
constexpr int kProbes = 8;

// Movables give `Near` or `Exact`, other nodes `Prop` or `EmptyCorner`, the latter when hit where
// nothing is painted.
enum class Contact { Prop, EmptyCorner, Near, Exact };

struct Hit {
    LifeNode* node;
    Contact contact;
};

bool isNear(const LifeNode& node, Vec2 point) {
    for (int probe = 0; probe < 2 * kProbes; ++probe) {
        const double angle = radians(360.0 * probe / kProbes);
        const double reach = probe < kProbes ? kNearMiss / 2 : kNearMiss;
        if (node.isPaintedAt(point + Vec2{std::cos(angle), std::sin(angle)} * reach)) return true;
    }
    return false;
}

std::optional<Contact> contactOf(const LifeNode& node, Vec2 point) {
    if (node._ignoreTouch || !node.isShown()) return std::nullopt;
    const auto* movable = dynamic_cast<const Movable*>(&node);
    if (!movable) {
        if (!node.hitTest(point)) return std::nullopt;
        return node.isPaintedAt(point) ? Contact::Prop : Contact::EmptyCorner;
    }
    // A node whose box misses this 28 by 28 square is out of reach of the probes, so its painting
    // need not be tested.
    const Rect finger{point - Vec2{kNearMiss, kNearMiss}, {2 * kNearMiss, 2 * kNearMiss}};
    if (!movable->canBePickedUp() || !node.getCascadeBoundingBox().overlaps(finger)) return std::nullopt;
    if (node.isPaintedAt(point)) return Contact::Exact;
    return isNear(node, point) ? std::optional(Contact::Near) : std::nullopt;
}

/// Whether the node lies on the floor, or on something that does, such as food on a plate.
bool isOnFloor(const LifeNode& node) {
    // One holder that is not a movable, such as a fixed prop, anywhere up the chain makes this
    // false.
    const LifeNode* holder = node.holder();
    return !holder || (dynamic_cast<const Movable*>(holder) && isOnFloor(*holder));
}

LifeNode* meantBy(LifeNode& touched, Vec2 point) {
    LifeNode* holder = touched.holder();
    const auto* salver = dynamic_cast<const Salver*>(holder);
    if (!salver) return &touched;
    return salver->isGrippedAt(point) ? holder : &touched;
}

} // namespace

std::vector<LifeNode*> nodesUnderFinger(Node& world, Vec2 point) {
    std::vector<Hit> hits;
    for (LifeNode* node : lifeNodesIn(world)) {
        if (const auto contact = contactOf(*node, point)) hits.push_back({meantBy(*node, point), *contact});
    }
    // The nodes came in drawing order, so the last one drawn is in front.
    std::ranges::reverse(hits);

    // The first exact hit moves ahead of the weaker contacts that are directly in front of it.
    const auto exact = std::ranges::find(hits, Contact::Exact, &Hit::contact);
    if (exact != hits.end()) {
        const bool onFloor = isOnFloor(*exact->node);
        auto place = exact;
        for (; place != hits.begin(); --place) {
            // With the exact hit on the floor, Near, EmptyCorner, Exact becomes Exact, Near,
            // EmptyCorner. Inside a prop it stays behind the corner, and a painted prop in front
            // stops it in either case.
            const Contact ahead = std::prev(place)->contact;
            if (ahead != Contact::Near && !(onFloor && ahead == Contact::EmptyCorner)) break;
        }
        std::rotate(place, exact, exact + 1);
    }

    std::vector<LifeNode*> nodes;
    nodes.reserve(hits.size());
    for (const Hit& hit : hits) nodes.push_back(hit.node);
    return nodes;
}

} // namespace host
