/*
 * Slides a drawer in and out at a tap on its front, stores items while it is open and passes
 * touches on to them. loadOther has to run first, since the drop test and the touches use the
 * pictures and the zone it sets up. When a touch begins, judgeTouchChild may keep an item in
 * _moveNode, and the moves and the end then go to that item. A touch that found no item and did
 * not move ends as a tap in drawerEvent.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_cabinetdrawer.hpp"

#include "engine/base/Log.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/Joinery.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kInsideDepth = -9999;
constexpr double kDefaultSlide = 20;

/// As factors of the zone's right bound and of the inside's top.
constexpr double kTooWide = 1.1;
constexpr double kTooTall = 1.2;
/// What takes up this much of the drawer is made smaller by `kShrink`.
constexpr double kLarge = 0.8;
constexpr double kShrink = 1.2;
constexpr double kSideClearance = 5;
constexpr double kClothesY = 10;
constexpr double kLowestY = 6;

} // namespace

S_cabinetdrawer::S_cabinetdrawer(const Params& params)
    : S_baseDrawer(params), _imgPre(params.text("imgPre", "hospital/1/static/dressings_chest/")),
      _info(params.record("drawerInfo")) {
    _imgName = picture(1);
}

std::string S_cabinetdrawer::picture(int layer) const {
    return _imgPre + "draw" + std::to_string(_tag) + "_" + std::to_string(layer) + ".png";
}

void S_cabinetdrawer::loadOther() {
    contentSize(_info.size("contentSize", contentSize()));
    // Needed before the cover is sized below, because insideTop() reads this picture's box.
    _view = fitPicture(*this, picture(2), kByFoot, _info.point("viewPos", {cw() / 2, 0}), kInsideDepth);
    _top = fitPicture(*parent(), picture(1), kByFoot, _info.point("topPos", _position), _z + kFrontDepth);

    // The four numbers are left, right, bottom and top. With any other count the zone stays zero,
    // so the width limit is 1.1 * 0 and each drop is refused.
    if (const std::vector<double> rect = _info.numbers("rect"); rect.size() == 4) {
        _zone = {rect[0], rect[1], rect[2], rect[3]};
    } else {
        log::warning("a cabinet drawer has no drawerInfo and takes nothing");
    }

    _mask = LifeTool::loadUI<host::S_normal>({{"position", Vec2{cw() / 2, 0}}, {"z", _z + kCoverDepth}}, *this);
    _mask->contentSize({cw(), insideTop()});
    _mask->forwardTouchesTo(*this);
    _mask->judge = [this](Movable& node) {
        // The cover only speaks for the shut drawer: what is dropped on it then is judged by the
        // holder, as if the drawer were not there.
        return isOpen() || !holder() ? Answer::Refused : holder()->staticJudgeNode(node);
    };
}

void S_cabinetdrawer::initData() {
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        Tool::cascadeSetIgnoreDetect(*item);
        const auto [w, h] = wholeSize(*item);
        if (w >= cw() - kSideClearance || h >= kLarge * insideTop() || isWearable(*item))
            item->scale(item->_size / kShrink);
    }
}

Answer S_cabinetdrawer::staticJudgeNode(Movable& node) {
    Drop drop = measure(node);
    const double top = insideTop();
    if (!isOpen() || !node.isItem() || node._canPlaceRole) return Answer::Refused;
    // With a right bound of 100 and an inside 60 high, widths from 110 and heights from 72 are
    // refused.
    if (drop.y <= 0 || drop.w >= kTooWide * _zone.right || drop.h >= kTooTall * top) return Answer::Refused;

    drop.into(_zone);
    // What reaches near the upper edge is aligned with it. In an inside 60 high, a thing 40 high
    // at y 15 reaches 55, past 60 / 1.2 = 50, and moves to y 20. One 65 high would get -5 and is
    // held at 0.
    if (drop.h + drop.y >= top / kTooTall) drop.y = std::max(top - drop.h, 0.0);
    std::optional<double> size;
    if (drop.w >= kLarge * cw() || drop.h >= kLarge * top || isWearable(node)) size = node._size / kShrink;
    if (node.is("d_clothes")) drop.y = kClothesY;

    // Taken before the lift below, so a thing held at 0 keeps depth 0, in front of those further
    // up, although it lies at 6.
    const double depth = -drop.y;
    if (drop.y <= 0) drop.y = kLowestY;
    node.asItem()->placeToNotStack();
    return stow(drop, node, {.z = depth, .size = size});
}

std::optional<Answer> S_cabinetdrawer::judgeDetect(Movable& node) {
    if (!isOpen()) return {};
    return staticJudgeNode(node);
}

bool S_cabinetdrawer::onTouchBegan2(const Touch& touch) {
    // Shut, it takes every touch, so that nothing is pulled out through the cabinet's face.
    return judgeTouchChild(touch) || !isOpen() || _top->worldBox().contains(touch.point);
}

bool S_cabinetdrawer::judgeTouchChild(const Touch& touch) {
    if (!isOpen()) return false;
    for (DynamicNode* item : childrenOf<DynamicNode>()) {
        // An item that declines the touch is passed over, and the search goes on to the next one
        // under the point.
        if (!item->worldBox().contains(touch.point) || !item->onTouchBegan2(touch)) continue;
        _moveNode = *item;
        return true;
    }
    return false;
}

void S_cabinetdrawer::onTouchMoved2(const Touch& touch) {
    if (_moveNode) _moveNode->onTouchMoved2(touch);
}

void S_cabinetdrawer::onTouchEnded2(const Touch& touch) {
    // The reference is emptied before the item hears of the end, so no later move can reach it.
    if (const Ref<DynamicNode> item = std::exchange(_moveNode, {})) {
        item->onTouchEnded2(touch);
    } else if (!_isMove) {
        drawerEvent(touch.point);
    }
}

void S_cabinetdrawer::drawerEvent(Vec2 point) {
    if (_isTouch || !_top->worldBox().contains(point)) return;
    beginSlide();
    const Vec2 offset{0, _info.number("dis", kDefaultSlide)};
    // The front is a child of the cabinet and does not travel with the drawer, so it needs a step
    // of its own by the same offset.
    _top->one(slideStep(offset));
    slide(offset);
}

void S_cabinetdrawer::setFilpXStatus(bool flipped) {
    // Mirrors from the present place whatever `flipped` says, so a repeated call moves the front
    // again. Without an anchor offset, x 60 in a cabinet 200 wide becomes 140.
    _top->px(parent()->cw() - _top->px() + 2 * Tool::getChangeAnchorOffset(*_top, kByFoot).x);
    _top->flipX(flipped);
}

} // namespace kelvora::hospital
