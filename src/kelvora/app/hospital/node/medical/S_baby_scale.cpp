/*
 * Takes one baby and small items, adds up their weights and shows the sum on a small screen that
 * fades in and out. A drop is judged, placed, weighed and then shown, in that order; picking
 * something up weighs the rest again and hides the screen if nothing remains. A drop that the
 * scale does not take goes to its holder, if there is one.
 */
#include "kelvora/app/hospital/node/medical/S_baby_scale.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/helpers/S_normal.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/3/static/babyscale/";
constexpr Size kBox{168.5, 100};
constexpr Vec2 kBowl{83.2, 32.1};
constexpr Vec2 kBabyPoint{84.25, 56};
constexpr double kFadeSeconds = 0.25;

constexpr double kWidestItem = 100;
constexpr double kLowestItemDrop = 30;
constexpr RectZone kInBowl{25, 134, 51, 90};

// Weights are in tenths of a kilogram.
constexpr int kMostShown = 99;
constexpr int kLightestBaby = 25;
constexpr int kHeaviestBaby = 40;
constexpr double kAreaPerTenth = 1000;

/// Drawn when a baby is first weighed, and kept on it.
struct BabyWeight {
    int tenths = RD::number(kLightestBaby, kHeaviestBaby);
};

int weightOf(Movable& node) {
    if (node.isRole()) return node.attachment<BabyWeight>().tenths;
    // An item weighs by its scaled area: 100 by 80 at a size of 0.5 gives 8000 x 0.25 / 1000 = 2,
    // shown as 0.2. The fraction is cut off, so an area under 1000 weighs nothing.
    return static_cast<int>(node.cw() * node.ch() * node._size * node._size / kAreaPerTenth);
}

std::string digit(int value) {
    return kFolder + "num/" + std::to_string(value) + ".png";
}

} // namespace

S_baby_scale::S_baby_scale(const Params& params) : StaticNode(params) {
    _categoryName = "s_baby_scale";
    _canPlaceRole = true;
}

void S_baby_scale::onRender() {
    StaticNode::onRender();
    loadScreen();
    loadMask();
}

void S_baby_scale::loadOther() {
    contentSize(kBox);
    standPart(*this, kFolder + "1.png", {kBox.w / 2, 0});
    standPart(*this, kFolder + "3.png", kBowl);
    standPart(*this, kFolder + "4.png", kBowl, 999);
}

void S_baby_scale::initData() {
    for (Role* role : childrenOf<Role>()) {
        // A baby that is already a child on loading takes the place, so a second one is not
        // accepted.
        _haveBaby = true;
        _numValue = weightOf(*role);
    }
}

void S_baby_scale::loadScreen() {
    Sprite& frame = addPart(*this, kFolder + "2.png", {41.4, 18.6}, 999);
    _screen = make<Node>().to(frame).contentSize(frame.contentSize()).anchor(0.5, 0.5).p(frame.centre());
    // The digits fade with their parent through the cascaded opacity. The pictures given to them
    // below are only a start: changeWeight() replaces them before showScreen() is called.
    _screen->cascadeOpacity(true).opacity(0).hide();
    _num1 = addPart(*_screen, digit(1), {7, 8});
    addPart(*_screen, kFolder + "num/dot.png", {11, 5});
    _num2 = addPart(*_screen, digit(2), {16, 8});
    addPart(*_screen, kFolder + "num/k.png", {24, 8});
    addPart(*_screen, kFolder + "num/g.png", {30, 6});
}

void S_baby_scale::loadMask() {
    LifeTool::loadUI<S_normal>(
        {{"contentSize", contentSize()}, {"tag", S_normal::kCover}, {"anchor", Vec2{}}, {"z", 4000}}, *this);
}

Answer S_baby_scale::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    // Width and drop height decide for items: narrower than 100 and between 30 and 100 above the
    // base, both ends excluded.
    const bool fitsBowl = node.isItem() && drop.w < kWidestItem && drop.y > kLowestItemDrop && drop.y < kBox.h;
    Role* role = node.asRole();
    const bool takesBaby = role && role->isBaby() && !_haveBaby;
    if (drop.y <= 0 || !drop.isOver() || !(fitsBowl || takesBaby)) {
        return holder() ? holder()->staticJudgeNode(node) : Answer::Refused;
    }

    if (fitsBowl) {
        drop.into(kInBowl).place();
    } else {
        drop.at(kBabyPoint).place();
        _haveBaby = true;
        partNodeFall(*role);
    }
    soundEffect::playEffect("sfx29801019");
    // The sum is taken over the children, so the node must have been placed by now.
    changeWeight(node, 1);
    showScreen();
    return Answer::Handled;
}

void S_baby_scale::partNodeFall(Role& role) {
    role.fallBodyNode();
    role.roleNodeFall();
}

void S_baby_scale::nodeTouchBegan(DynamicNode& item) {
    judgeHaveChildren(item);
}

void S_baby_scale::roleTouchBegan(Role& role) {
    role.setIgnoreDetect();
    _haveBaby = false;
    judgeHaveChildren(role);
    _numValue = 0;
}

void S_baby_scale::judgeHaveChildren(const Movable& node) {
    changeWeight(node, 2);
    std::vector<Movable*> load = childrenOf<Movable>();
    // The node being lifted can still be among the children, so it is left out before asking
    // whether the scale is empty.
    std::erase(load, &node);
    if (load.empty()) hideScreen();
}

void S_baby_scale::changeWeight(const Movable& node, int type) {
    _numValue = 0;
    for (Movable* lying : childrenOf<Movable>()) {
        if (type == 1 || lying != &node) _numValue += weightOf(*lying);
    }
    // The screen has one digit on each side of the dot, so 99, shown as 9.9, is the most it can
    // hold. A sum of 37 gives the digits 3 and 7.
    _numValue = std::min(_numValue, kMostShown);

    _num1->display(digit(_numValue / 10));
    _num2->display(digit(_numValue % 10));
}

void S_baby_scale::showScreen() {
    // Putting on a second thing leaves a lit screen as it is, without a new fade.
    if (std::exchange(_screenShow, true)) return;
    // A fade-out still under way would end by hiding the screen, so it is stopped before the
    // screen is shown.
    _screen->stopAllActions();
    _screen->show().one(A::fadeIn(kFadeSeconds));
}

void S_baby_scale::hideScreen() {
    if (!std::exchange(_screenShow, false)) return;
    _screen->stopAllActions();
    _screen->line({A::fadeOut(kFadeSeconds), A::hide()});
}

} // namespace kelvora::hospital
