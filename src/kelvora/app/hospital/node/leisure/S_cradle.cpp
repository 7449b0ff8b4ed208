/*
 * Layers a baby or small things between a cradle's back and front pictures and rocks the lot. What
 * is dropped goes through `staticJudgeNode`, which refuses it, puts it inside or sends it to the
 * floor. `tuckIn` and `roleTouchBegan` show and hide the blanket as a baby comes and goes;
 * `loadOther` makes that blanket, so it has to run before either of them.
 */
#include "kelvora/app/hospital/node/leisure/S_cradle.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/medical/Parts.hpp"

namespace kelvora::hospital {
namespace {

const std::string kFolder = "hospital/dynamic/cradle/";
constexpr Vec2 kBabyFeet{203, 151};
constexpr Vec2 kBlanket{186, 108};
constexpr double kBabyZ = 100;
constexpr double kBlanketZ = 200;
constexpr double kFrontZ = 999;

constexpr double kLowestDrop = 10;
constexpr double kLargestItem = 100;
constexpr RectZone kInside{30, 225, 100, 104};
constexpr actionFn::Swing kRocking{.frequency = 0.7, .amplitude = 0.4};

} // namespace

S_cradle::S_cradle(const Params& params) : StaticNode(params) {
    _categoryName = "s_cradle";
    _imgName = kFolder + "back.png";
    _canPlaceRole = true;
}

void S_cradle::loadOther() {
    // The shadow belongs to the parent, so it stays put while the cradle rocks.
    addPart(*parent(), kFolder + "shadow.png", _position, z() - 1);
    _blanket = standPart(*this, kFolder + "blanket.png", kBlanket, kBlanketZ).hide();
    standPart(*this, kFolder + "front.png", {cw() / 2, 0}, kFrontZ);
}

void S_cradle::initData() {
    // Babies that are already in the cradle at load fall asleep without a drop, and without
    // rocking.
    for (Role* baby : childrenOf<Role>()) tuckIn(*baby);
}

Answer S_cradle::staticJudgeNode(Movable& node) {
    Drop drop(*this, node, DropBox::Own);
    if (!drop.isOver() || drop.y < kLowestDrop) return Answer::Refused;

    Role* role = node.asRole();
    // The longer side decides: a thing of 90 by 60 goes inside, one of 100 by 40 goes to the
    // floor.
    if (!role) return std::max(drop.w, drop.h) < kLargestItem ? drop.into(kInside).place() : placeFloor(node);
    // Roles other than babies, and a second baby while one lies here, go to the floor.
    if (!role->isBaby() || !childrenOf<Role>().empty()) return placeFloor(node);

    role->roleNodeFall();
    drop.at(kBabyFeet).place({.z = kBabyZ, .high = 10, .noSnd = true});
    tuckIn(*role);
    rock();
    return Answer::Handled;
}

void S_cradle::tuckIn(Role& baby) {
    baby.lieLeftAction(true);
    baby.play_sleep();
    _blanket->show();
}

void S_cradle::roleTouchBegan(Role& role) {
    role.recovery();
    _blanket->hide();
}

bool S_cradle::onTouchBegan2(const Touch& touch) {
    if (!isPaintedAt(touch.point)) return false;
    if (!actionFn::_swingAct2(*this)) rock();
    return true;
}

void S_cradle::rock() {
    soundEffect::playEffect("sfx26106065");
    actionFn::swingAction2(*this, kRocking);
}

} // namespace kelvora::hospital
