/*
 * Judges drops on a cabinet with four compartments whose glass doors are nodes of their own. The
 * doors call updateStutus when they open or shut, and it works out afresh which compartments are
 * covered. A drop comes to judgeShelves or, from a door, to dealwithNode; both look up the
 * compartment and let the thing fall if that is closed.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_floor1cabinet3.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_glassdoor.hpp"

namespace kelvora::hospital {
namespace {

constexpr Size kLargest{135, 70};
/// Where on a shelf a thing comes to lie: this far above it, and up to this much higher.
constexpr double kShelfLift = 2;
constexpr double kShelfPlay = 5;

/// Keeps the mirrored pictures over the same compartments.
constexpr double kMirrorShift = 36;

constexpr double kRoleFloorY = 250;
constexpr double kRoleLeastX = 140;

} // namespace

S_floor1cabinet3::S_floor1cabinet3(const Params& params) : S_baseCupboard(params), _isFlix(params.flag("isFlix")) {
    _categoryName = "s_floor1cabinet3";
}

void S_floor1cabinet3::onRender() {
    S_baseCupboard::onRender();
    // The glass doors find the cabinet through this; until it is set they refuse drops and report
    // to nobody.
    mainLayer()._floor1cabinet3 = *this;
}

void S_floor1cabinet3::loadOther() {
    S_baseCupboard::loadOther();
    const Vec2 foot{cw() / 2 + (_isFlix ? kMirrorShift : 0), 0};
    fitPicture(*this, "hospital/1/static/cabinet3/2.png", kByFoot, foot, 0).flipX(_isFlix);
    fitPicture(*this, "hospital/1/static/cabinet3/mask.png", kByFoot, foot, kCabinetFrontDepth).flipX(_isFlix);
}

void S_floor1cabinet3::onEnterTransitionFinish() {
    mainLayer()._floor1Cabinet = *this;
}

void S_floor1cabinet3::updateStutus() {
    // Starting from all open frees a compartment whose door has moved away. Until the first call
    // all four are Closed, the zero value.
    _compartments.fill(Open);
    for (const Ref<S_glassdoor>& door : mainLayer()._glassDoorTbl) {
        if (!door) continue;
        if (const auto number = setStatus(*door)) _compartments.at(*number - 1) = Closed;
    }
}

std::optional<int> S_floor1cabinet3::setStatus(const S_glassdoor& door) const {
    // The door's own status is not asked, only where its middle lies. In the strip that two
    // compartments share the lower number wins, so x 180 counts as the left one.
    const Vec2 middle = toLocal(door.getInteractiveBox().centre());
    const auto found = std::ranges::find_if(_rectTbl, [&](const Rect& rect) { return rect.contains(middle); });
    if (found == _rectTbl.end()) return {};
    return static_cast<int>(found - _rectTbl.begin()) + 1;
}

std::optional<S_floor1cabinet3::Compartment> S_floor1cabinet3::compartmentAt(Vec2 point) const {
    std::optional<Compartment> state;
    for (std::size_t index = 0; index < _rectTbl.size(); ++index) {
        // An empty state differs from Closed too, so the first hit is taken. The point (180, 250)
        // lies in compartments 1 and 2; if 1 is closed, an open 2 no longer changes the result.
        if (_rectTbl[index].contains(point) && state != Closed) state = _compartments[index];
    }
    return state;
}

Answer S_floor1cabinet3::dealwithNode(const S_glassdoor&, Movable& node) {
    const auto state = compartmentAt(toLocal(node.getInteractiveBox().centre()));
    if (!state) return Answer::Refused;
    return state == Closed ? letFall(node) : staticJudgeNode(node);
}

Answer S_floor1cabinet3::judgeShelves(Drop drop, Movable& node) {
    const auto state = compartmentAt(drop.point());
    // Asked before the size, so a thing too large for the shelf also falls from a closed door.
    if (state == Closed) return letFall(node);
    if (!state || drop.w > kLargest.w || drop.h > kLargest.h) return Answer::Refused;
    // From y 232 up it is the upper shelf. A drop at 250 comes to lie between 239.6 + 2 = 241.6
    // and 246.6.
    const Rect& shelf = _rectTbl2.at(drop.y >= _rectTbl.front().y ? 0 : 1);
    drop.into(RectZone{shelf.x, shelf.right(), shelf.y + kShelfLift, shelf.y + kShelfLift + kShelfPlay});
    return stow(drop, node, {.high = kSettleHeight});
}

Answer S_floor1cabinet3::placeFloor(Movable& node) {
    return letFall(node);
}

Answer S_floor1cabinet3::putRoleNode(Role& role, Vec2) {
    // The bound is carried into the role's floor node, so that both x values are in the same
    // coordinates. A role further right keeps its x.
    const double leastX = mainLayer().getFloorNode(role, *this).toLocal(toWorld({kRoleLeastX, 0})).x;
    role.placeFloor(Vec2{std::max(LifeTool::getFloorPoint(role).x, leastX), kRoleFloorY});
    return Answer::Handled;
}

} // namespace kelvora::hospital
