// The part of LifeTool that decides where things land.
#include "host/life/LifeTool.hpp"

#include <array>

namespace host {
namespace {

/// In floor units: things stand this far inside the edge, and the search for a free spot goes in these strides.
constexpr double kInset = 3;
constexpr double kStrideDown = 8;
constexpr double kStrideAside = 30;
constexpr int kStridesAside = 20;
/// A thing is in sight when the spots at these parts of its height are: its middle as well as its upper part, so
/// that no more than a sliver of it peeks out over something low in front.
constexpr std::array kSightHeights{0.7, 0.4};

/// What lies flat on the floor, such as a rug, is drawn further back than this.
constexpr double kFlatDepth = floorDepth(kFloorHeight / 2);
/// Two roles whose middles are this part of their width apart can both be seen.
constexpr double kElbowRoom = 0.7;
/// What a return shows on either side of the patient's feet, so that the whole patient is seen.
constexpr double kPatientRoom = 150;
/// Half the width of a standing role.
constexpr double kHalfRoleWidth = 70;

/// The spot of the floor straight below `feet`, or failing that the nearest one.
Vec2 ontoFloor(std::span<const Vec2> edge, Vec2 feet) {
    if (edge.empty() || polygonContains(edge, feet)) return feet;
    std::optional<double> highest;
    Vec2 from = edge.back();
    for (const Vec2 to : edge) {
        if ((from.x <= feet.x) != (to.x <= feet.x)) {
            const double y = std::lerp(from.y, to.y, (feet.x - from.x) / (to.x - from.x));
            if (y < feet.y) highest = std::max(y, highest.value_or(y));
        }
        from = to;
    }
    if (highest && polygonContains(edge, {feet.x, *highest - kInset})) return {feet.x, *highest - kInset};
    // Beside the floor, it lands at the floor's end rather than on the far wall.
    const auto [lowest, top] = std::ranges::minmax(edge, {}, &Vec2::y);
    return nearestOnOutline(edge, {feet.x, feet.y > top.y ? lowest.y : feet.y});
}

bool paintsOver(const Node& node, Vec2 world) {
    if (!node.visible() || dynamic_cast<const Movable*>(&node)) return false;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (sprite && sprite->opacity() > 0 && sprite->alphaAt(world) > LifeNode::kPaintedAlpha) return true;
    return std::ranges::any_of(node.children(), [&](const Node* child) { return paintsOver(*child, world); });
}

/// Whether something that cannot be moved away would hide a thing of this height that stands at `feet`.
bool isHidden(const WorldNode& world, Vec2 feet, double height) {
    return std::ranges::any_of(kSightHeights, [&](double part) {
        const Vec2 spot = world.toWorld(feet + Vec2{0, height * part});
        return std::ranges::any_of(world.children(), [&](const Node* piece) {
            return piece->z() > floorDepth(feet.y) && paintsOver(*piece, spot);
        });
    });
}

/// Whether a thing at `feet` would seem to stand on a prop, which is drawn behind it but reaches further forward.
bool isOnProp(const WorldNode& world, Vec2 feet) {
    return std::ranges::any_of(world.children(), [&](const Node* piece) {
        return piece->z() > kFlatDepth && piece->z() < floorDepth(feet.y) && piece->py() < feet.y &&
               dynamic_cast<const LifeNode*>(piece) && paintsOver(*piece, world.toWorld(feet));
    });
}

Vec2 intoSight(const WorldNode& world, Vec2 feet, double height) {
    const std::vector<Vec2>& edge = world.shape().edge;
    for (int stride = 0; stride <= 2 * kStridesAside; ++stride) {
        const int aside = stride % 2 == 0 ? stride / 2 : -(stride + 1) / 2;
        for (Vec2 spot = ontoFloor(edge, feet + Vec2{aside * kStrideAside, 0}); polygonContains(edge, spot, kInset);
             spot.y -= kStrideDown) {
            if (!isHidden(world, spot, height) && !isOnProp(world, spot)) return ontoFloor(edge, spot);
        }
    }
    return ontoFloor(edge, feet);
}

} // namespace

Vec2 LifeTool::getFloorPoint(const Movable& node) {
    return settleOnFloor(node, rootNode().toLocal(node.worldpoint()));
}

Vec2 LifeTool::settleOnFloor(const Movable& node, Vec2 position) {
    const WorldNode& world = rootNode();
    const Vec2 offset = node.anchorOffset(node._size);
    const double halfWidth = node.cw() * node._size / 2;
    Vec2 feet = position - offset;
    feet.x = std::min(std::max(feet.x, world.shape().left + halfWidth), world.shape().right - halfWidth);
    return intoSight(world, feet, node.ch() * node._size) + offset;
}

void LifeTool::placeNodeToFloor(Movable& node, Vec2 pos) {
    node.placeFloor(pos);
}

Answer LifeTool::placeNodeSide(const LifeNode& prop, Movable& node) {
    const Affine toFloor = rootNode().worldTransform().inverse();
    const Rect beside = toFloor(prop.worldBox());
    const Rect box = toFloor(node.worldBox());
    const double x = box.centre().x < beside.centre().x ? beside.x - box.w / 2 : beside.right() + box.w / 2;
    node.placeFloor(Vec2{x, std::min(box.y, beside.y - kInset)} + node.anchorOffset(node._size));
    return Answer::Beside;
}

void LifeTool::clearRolesFrom(const LifeNode& role) {
    std::vector<Movable*> roles = rootNode().childrenOf<Movable>();
    std::erase_if(roles, [](const Movable* node) { return !node->isRole(); });
    for (Movable* other : roles) {
        if (other == &role || std::abs(other->px() - role.px()) >= role.cw() * kElbowRoom) continue;
        const auto isTaken = [&](Vec2 place) {
            return std::ranges::any_of(roles, [&](const Movable* third) {
                return third != other && std::abs(third->px() - place.x) <= other->cw();
            });
        };
        Vec2 place = other->point();
        for (int stride = 1; stride <= kStridesAside && isTaken(place); ++stride) {
            place = settleOnFloor(*other, other->point() - Vec2{stride * kStrideAside, 0});
        }
        other->p(place).z(floorDepth(place.y));
        other->updateNodeData();
    }
}

} // namespace host

namespace duredirodoz {

Vec2 Tool::screenAdaptation(Vec2 rootNodePoint, Vec2 rolePoint, FloorStretch place, FloorStretch floor) {
    const double viewWidth = V.w / VOSPEL_BG_SCALE2;
    const double from = std::min(place.from, rolePoint.x - host::kPatientRoom);
    const double to = std::max(place.to, rolePoint.x + host::kPatientRoom);
    // The lefts of the views that show the patient with the whole place, within those that the floor's ends allow.
    const double lowest = std::max(floor.from, to - viewWidth);
    const double highest = std::min(floor.to - viewWidth, from);
    if (to - from > viewWidth || lowest > highest) {
        const double left = std::min(to - viewWidth, rolePoint.x - host::kPatientRoom);
        return Vec2{-std::clamp(left, floor.from, std::max(floor.from, floor.to - viewWidth)), rootNodePoint.y} *
               VOSPEL_BG_SCALE2;
    }
    // A badge is awarded in the middle of the screen: the view is moved, as little as it can be, so that the patient
    // stands beside it rather than behind it.
    const double clearance = host::kHalfRoleWidth + kBadgeHalfWidth / VOSPEL_BG_SCALE2;
    const double wanted = std::clamp(-rootNodePoint.x, lowest, highest);
    const double besideLeft = rolePoint.x - viewWidth / 2 + clearance;
    const double besideRight = rolePoint.x - viewWidth / 2 - clearance;
    double left = wanted;
    if (std::abs(wanted + viewWidth / 2 - rolePoint.x) < clearance) {
        std::vector<double> beside;
        for (const double option : {besideLeft, besideRight}) {
            if (option >= lowest && option <= highest) beside.push_back(option);
        }
        if (!beside.empty()) {
            left = *std::ranges::min_element(beside, {}, [&](double option) { return std::abs(option - wanted); });
        }
    }
    return Vec2{-left, rootNodePoint.y} * VOSPEL_BG_SCALE2;
}

} // namespace duredirodoz
