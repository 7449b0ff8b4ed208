/*
 * Opens and shuts a chest's drawer by shifting it and changing its picture, and stores items while
 * it is open. The tag, made valid in the constructor, picks the row of kVariants that the other
 * methods take their places, zone, slide and shrink factor from. A touch on the front runs through
 * onTouchBegan2 to drawerEvent, which moves and redraws the drawer before it hands the offset to
 * slide.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_drawer.hpp"

#include "engine/base/Log.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"
#include "kelvora/app/hospital/node/helpers/S_normal.hpp"

namespace kelvora::hospital {
namespace {

struct Variant {
    // The middle of the front within the drawer. Only the fourth row shifts it, from x 45 to 60.
    Vec2 frontShut, frontOpen;
    RectZone zone;
    Vec2 slide;
    /// Large things are made smaller by this when the floor is built.
    double shrink;
};

/// By tag, from 1.
constexpr std::array<Variant, 4> kVariants{{
    {{69.7, 42}, {69.7, 42}, {18, 120, 40, 45}, {0, 30}, 1.2},
    {{45.4, 15.6}, {45.4, 15.6}, {5, 80, 20, 20}, {0, 13}, 1.3},
    {{45.4, 21}, {45.4, 21}, {5, 80, 20, 20}, {4, 10}, 1.3},
    {{45, 13}, {60, 13}, {5, 80, 20, 20}, {-4, 8}, 1.3},
}};
constexpr int kWideTag = 1;

constexpr double kCoverOverhang = 13;
constexpr double kTooWide = 1.2;
constexpr double kHeadroom = 15;
constexpr Size kClearance{5, 20};
constexpr double kRaisedY = 82;

const Variant& variantOf(int tag) {
    return kVariants.at(tag - 1);
}

} // namespace

S_drawer::S_drawer(const Params& params) : S_baseDrawer(params) {
    // Has to come before the paths, which contain the tag, and before any call of variantOf, whose
    // at() throws outside 1 to 4.
    if (_tag < 1 || _tag > std::ssize(kVariants)) {
        log::warning("a drawer has the unknown tag " + std::to_string(_tag) + " and is built as the wide one");
        _tag = kWideTag;
    }
    _imgPath = params.text("imgPath", "hospital/3/static/toy_chest/" + std::to_string(_tag) + "/");
    _imgName = _imgPath + "drawer2.png";
}

void S_drawer::loadOther() {
    _z = z();
    _top = fitPicture(*this, _imgName, kByCentre, variantOf(_tag).frontShut, kFrontDepth);

    // Hung on the parent, so it stays in place when the drawer moves, and hands its touches back
    // to the drawer.
    _mask = LifeTool::loadUI<S_normal>({{"position", _position}, {"z", _z + kCoverDepth}}, *parent());
    _mask->contentSize({cw(), ch() + kCoverOverhang});
    _mask->touchBegan = [this](const Touch& touch) { return onTouchBegan2(touch); };
    // Over a small shut drawer things fall past; the wide one refuses them, shut or open.
    _mask->judge = [this](Movable& node) { return isOpen() || _tag == kWideTag ? Answer::Refused : letFall(node); };
}

void S_drawer::initData() {
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        const auto [w, h] = wholeSize(*item);
        if (w >= cw() - kClearance.w || h >= ch() - kClearance.h || isWearable(*item))
            item->scale(item->_size / variantOf(_tag).shrink);
    }
    showOrientation();
}

Answer S_drawer::staticJudgeNode(Movable& node) {
    Drop drop = measure(node);
    if (!isOpen() || !node.isItem() || node._canPlaceRole) return Answer::Refused;
    // A drawer 100 wide takes things up to just under 120, so they may stick out a little.
    if (drop.w >= kTooWide * cw() || drop.h >= ch() - kHeadroom) return Answer::Refused;

    drop.into(variantOf(_tag).zone);
    // Set after the zone has been applied, because 82 lies above the zones' tops of 45 and 20 and
    // would be pulled down again.
    if (node.is("d_drumstick") || (node.is("d_hat") && _tag == kWideTag)) drop.y = kRaisedY;
    node.asItem()->placeToNotStack();
    return drop.place();
}

bool S_drawer::onTouchBegan2(const Touch& touch) {
    if (!_top->worldBox().contains(touch.point)) return false;
    drawerEvent();
    return true;
}

void S_drawer::drawerEvent() {
    if (_isTouch) return;
    beginSlide();
    const Vec2 offset = variantOf(_tag).slide;
    // With the wide drawer this is 30 down if isOpen() holds here, and 30 up if not.
    p(point() + (isOpen() ? -offset : offset));
    showOrientation();
    slide(offset);
}

void S_drawer::showOrientation() {
    display(_imgPath + (isOpen() ? "drawer1.png" : "drawer2.png"));
    _top->p(isOpen() ? variantOf(_tag).frontOpen : variantOf(_tag).frontShut);
    // Behind the shut front alone, what is inside would stand in the air above the chest: a drumstick at its
    // height quite clear of it.
    for (Movable* node : childrenOf<Movable>()) node->visible(isOpen());
}

} // namespace kelvora::hospital
