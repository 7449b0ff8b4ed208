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
/// As large as the base has room for, so that the digits can be read.
constexpr double kScreenScale = 1.7;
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

void S_baby_scale::loadOther() {
    contentSize(kBox);
    standPart(*this, kFolder + "1.png", {kBox.w / 2, 0});
    standPart(*this, kFolder + "3.png", kBowl);
    standPart(*this, kFolder + "4.png", kBowl, 999);
    loadScreen();
    loadMask();
}

void S_baby_scale::loadScreen() {
    Sprite& frame = addPart(*this, kFolder + "2.png", {41.4, 18.6}, 999).scale(kScreenScale);
    _screen = make<Node>().to(frame).contentSize(frame.contentSize()).anchor(0.5, 0.5).p(frame.centre());
    _screen->cascadeOpacity(true).opacity(0).hide();
    _num1 = addPart(*_screen, digit(1), {7, 8});
    addPart(*_screen, kFolder + "num/dot.png", {11, 5});
    _num2 = addPart(*_screen, digit(2), {16, 8});
    addPart(*_screen, kFolder + "num/k.png", {24, 8});
    addPart(*_screen, kFolder + "num/g.png", {30, 6});
}

void S_baby_scale::loadMask() {
    const Size covered = _myInfo.params.size("contentSize", kBox);
    LifeTool::loadUI<S_normal>({{"contentSize", covered}, {"tag", S_normal::kCover}, {"anchor", Vec2{}}, {"z", 4000}},
                               *this);
}

Answer S_baby_scale::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    const bool fitsBowl = node.isItem() && drop.w < kWidestItem && drop.y > kLowestItemDrop && drop.y < kBox.h;
    Role* role = node.asRole();
    if (drop.y <= 0 || !drop.isOver() || !(role ? hasRoomFor(*role) : fitsBowl)) {
        return holder() ? holder()->staticJudgeNode(node) : Answer::Refused;
    }

    if (role) {
        role->fallBodyNode();
        role->roleNodeFall();
        role->sitAction();
        drop.at(kBabyPoint).place();
    } else {
        drop.into(kInBowl).place();
    }
    soundEffect::playEffect("sfx29801019");
    changeWeight();
    return Answer::Handled;
}

bool S_baby_scale::hasRoomFor(Role& role) const {
    return role.isBaby() && childrenOf<Role>().empty();
}

void S_baby_scale::nodeTouchBegan(DynamicNode& item) {
    changeWeight(&item);
}

void S_baby_scale::roleTouchBegan(Role& role) {
    role.setIgnoreDetect();
    changeWeight(&role);
}

void S_baby_scale::changeWeight(const Movable* leaving) {
    std::vector<Movable*> load = childrenOf<Movable>();
    std::erase(load, leaving);
    int sum = 0;
    for (Movable* node : load) sum += weightOf(*node);
    sum = std::min(sum, kMostShown);

    _num1->display(digit(sum / 10));
    _num2->display(digit(sum % 10));
    load.empty() ? hideScreen() : showScreen();
}

void S_baby_scale::showScreen() {
    if (std::exchange(_screenShow, true)) return;
    _screen->stopAllActions();
    _screen->show().one(A::fadeIn(kFadeSeconds));
}

void S_baby_scale::hideScreen() {
    if (!std::exchange(_screenShow, false)) return;
    _screen->stopAllActions();
    _screen->line({A::fadeOut(kFadeSeconds), A::hide()});
}

} // namespace kelvora::hospital
