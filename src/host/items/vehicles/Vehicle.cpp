/*
 * Decides what becomes of a node released on a vehicle: a role boards it, an item lands on a deck,
 * and the rest is refused. The rider is not stored but looked up among the children, so it cannot
 * get out of step with them. Boarding first clears the decks that the rider shares with items.
 */
#include "host/items/vehicles/Vehicle.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "host/roles/Role.hpp"

namespace host {
namespace {

/// A role that is released lower than this is meant to stand in front.
constexpr double kLowestBoarding = 5;
constexpr double kWidestLoad = 110;
constexpr double kFrontDepth = 600;
// Greater than `kFrontDepth`, so that the rider is drawn over the front picture.
constexpr double kRiderDepth = 700;

} // namespace

Vehicle::Vehicle(const Params& params, Body body) : DynamicNode(params), _body(std::move(body)) {
    _categoryName = std::string("d_") + _body.name;
    _imgName = picture("");
    _canPlaceRole = true;
    _ignoreDustbin = true;
}

std::string Vehicle::picture(std::string_view suffix) const {
    return std::string("hospital/dynamic/vehicle/").append(_body.name).append(suffix).append(".png");
}

void Vehicle::onRender() {
    DynamicNode::onRender();
    if (_body.hasFront) D::img(picture("_front")).to(*this, kFrontDepth).anchor(0, 0);
}

Role* Vehicle::rider() const {
    const std::vector<Role*> roles = childrenOf<Role>();
    return roles.empty() ? nullptr : roles.front();
}

Answer Vehicle::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    if (!drop.isOver()) return Answer::Refused;
    if (Role* role = node.asRole()) return rider() || drop.y < kLowestBoarding ? Answer::Refused : board(*role);
    // What can itself carry a role, another vehicle included, is refused; a width of exactly 110
    // still passes.
    if (node._canPlaceRole || drop.w > kWidestLoad) return Answer::Refused;

    // The first match wins, hence the order from the top down. On the dining car y = 60 fails 95
    // but passes 10, and the lower tray takes it.
    const auto deck = std::ranges::find_if(_body.decks, [&](const Deck& each) { return drop.y > each.above; });
    if (deck == _body.decks.end() || drop.h > deck->headroom || (deck->shared && rider())) return Answer::Refused;
    return drop.into(deck->zone).place();
}

Answer Vehicle::board(Role& role) {
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        // An item on an unshared deck stays: at y = 50 on the dining car it is not above 95.
        const auto holdsIt = [&](const Deck& deck) { return deck.shared && item->py() > deck.above; };
        if (std::ranges::none_of(_body.decks, holdsIt)) continue;
        item->lift();
        item->placeFloor();
    }
    if (_body.reclining) {
        // `place` is where the crown goes, so the role moves right by its scaled height: 200 at
        // size 0.5 adds 100.
        role.placeNode(*this, {.pos = _body.place + Vec2{role.ch() * role._size, 0}, .z = kRiderDepth, .noSnd = true});
        role.lieLeftAction();
        role.roleNodeFall();
    } else {
        role.placeNode(*this, {.pos = _body.place - Vec2{0, role.sitAction()}, .z = kRiderDepth, .noSnd = true});
        soundEffect::playEffect("sfx26100006");
    }
    return Answer::Handled;
}

} // namespace host
