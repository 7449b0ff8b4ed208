/*
 * Hangs items on two hooks and shakes the rack when one lands. Releases reach it through a helper
 * area, whose judge calls placeNodeToShelf. That method rebuilds the list of taken hooks, picks
 * the nearest free one, places the item there and starts its motion. Items that are already
 * children at load get their scale and angle in initData instead.
 */
#include "kelvora/app/hospital/node/furniture/shelves/S_storage_shelf.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "host/props/S_normal.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr std::array<double, 2> kHookXs{33, 73};
constexpr double kHookY = 6;
/// An item this close to a hook hangs on it.
constexpr double kOnHook = 8;
/// How far below the rack a release is still meant for the hooks.
constexpr double kReachBelow = 60;
constexpr double kLargest = 100;

constexpr double kHungScale = 0.9;
constexpr double kFlyingZ = 1500;
constexpr double kKitchenwareZ = 1;
constexpr double kOtherZ = 5200;
constexpr double kFlySeconds = 0.2;
constexpr double kKitchenwareY = 16;
constexpr Vec2 kOtherOffset{3, 14};
constexpr double kSag = 10;
constexpr double kSagSeconds = 0.05;

constexpr double kHighestSwinging = 48;
constexpr double kSwingDelay = 0.05;
constexpr double kSwingAmplitude = 0.7;

} // namespace

S_storage_shelf::S_storage_shelf(const Params& params) : StaticNode(params) {
    _categoryName = "s_storage_shelf";
    _imgName = "hospital/3/static/storage_shelf/1.png";
}

void S_storage_shelf::loadOther() {
    for (const double x : kHookXs) D::img("hospital/3/static/storage_shelf/2.png").to(*this).p(x, kHookY);

    const Params area{{"position", Vec2{cw() / 2, -kReachBelow}}, {"contentSize", Size{cw(), ch() + kReachBelow}}};
    // The area only catches the release; size is measured against the rack. The order of the tests
    // matters, as asItem is dereferenced last.
    LifeTool::loadUI<host::S_normal>(area, *this).judge = [this](Movable& node) {
        const Drop drop(*this, node, DropBox::Whole);
        const bool hung = node.isItem() && std::max(drop.w, drop.h) <= kLargest && placeNodeToShelf(*node.asItem());
        return hung ? Answer::Handled : Answer::Refused;
    };
}

void S_storage_shelf::initData() {
    for (DynamicNode* item : childrenOf<DynamicNode>()) item->scale(kHungScale * item->_size).rotate(item->_shelfAngle);
}

void S_storage_shelf::resetSeats() {
    // Rebuilt from the children each time, so an item that was taken away frees its hook without
    // further bookkeeping.
    _vacancys = {};
    for (const Movable* held : childrenOf<Movable>()) {
        const double x = held->px();
        for (std::size_t hook = 0; hook < kHookXs.size(); ++hook) {
            // An item at x 40 takes the hook at 33, one at 41 does not. Items hung with the offset
            // of 3 stand at 36 or 76 and still count.
            if (std::abs(x - kHookXs[hook]) < kOnHook) _vacancys[hook] = true;
        }
    }
}

std::optional<double> S_storage_shelf::vacancyCheck(Vec2 pos) const {
    std::optional<double> nearest;
    for (std::size_t hook = 0; hook < kHookXs.size(); ++hook) {
        if (_vacancys[hook]) continue;
        // The comparison is strict, so a tie goes to the first hook: x 53 is 20 from both and
        // gives 33. With both taken, the result stays empty.
        if (!nearest || std::abs(kHookXs[hook] - pos.x) < std::abs(*nearest - pos.x)) nearest = kHookXs[hook];
    }
    return nearest;
}

bool S_storage_shelf::placeNodeToShelf(DynamicNode& item) {
    const Drop drop(*this, item, DropBox::Own);
    if (!drop.isOver()) return false;
    // Must run before the check, which trusts the list as it stands.
    resetSeats();
    const std::optional<double> hook = vacancyCheck(drop.point());
    if (!hook) return false;

    const bool kitchenware = item.is("d_kitchenware");
    const double depth = kitchenware ? kKitchenwareZ : kOtherZ;
    const Step motion =
        kitchenware
            ? A::union_({A::rotateTo(kFlySeconds, item._shelfAngle), A::moveTo(kFlySeconds, {*hook, kKitchenwareY})})
            : A::moveTo(kFlySeconds, Vec2{*hook, 0} + kOtherOffset);

    // Put on its hook, it springs up and drops back onto it, in front of everything on the rack meanwhile.
    item.placeNode(*this, {.pos = {*hook, kHookY}, .z = depth, .high = 0, .size = kHungScale * item._size});
    // After placeNode, which is given the final depth; the callback below restores that depth once
    // the item arrives.
    item.z(kFlyingZ);
    item.line({motion, A::fn([this, &item, depth] {
                   item.z(depth);
                   shakeShelf();
               }),
               A::moveBy(kSagSeconds, {0, -kSag}), A::fn([&item] { item.updateNodeData(); })});
    return true;
}

void S_storage_shelf::shakeShelf() {
    // A second item landing during a shake starts no other one.
    if (std::exchange(_shakeing, true)) return;
    // The moves add up to zero, so the rack ends where it began.
    line({A::moveBy(0.15, {0, -4}), A::moveBy(0.1, {0, 6}), A::moveBy(0.08, {0, -4}), A::moveBy(0.05, {0, 2}),
          A::fn([this] { _shakeing = false; })});

    int place = 0;
    for (Node* child : children()) {
        // Counts each child, even those that do not swing, so the third child waits 0.15 seconds
        // whatever stands before it.
        ++place;
        auto* item = dynamic_cast<DynamicNode*>(child);
        if (!item || item->py() >= kHighestSwinging) continue;
        const actionFn::Swing swing{.amplitude = kSwingAmplitude, .targetAngle = item->_shelfAngle};
        item->plan([item, swing] { actionFn::swingAction2(*item, swing); }, kSwingDelay * place);
    }
}

} // namespace kelvora::hospital
