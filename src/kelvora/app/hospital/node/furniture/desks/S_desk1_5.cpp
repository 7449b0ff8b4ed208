/*
 * Sorts drops from right to left: the wing, the middle top, then the two compartments. Characters
 * and wheeled things are refused before any position is looked at. What misses the middle top
 * because it is too low can still reach the right compartment, up to x 346.
 */
#include "kelvora/app/hospital/node/furniture/desks/S_desk1_5.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kPictureZ = -10000;
constexpr double kMaskLeft = 3.4;

constexpr double kWingLeft = 404;
constexpr double kWingBack = 196;
constexpr TrapezoidZone kWing{{{{509, 86}, {395, 196}}}, {{{613, 86}, {483, 196}}}, 86, 184};
constexpr double kMiddleLeft = 300;
constexpr TrapezoidZone kMiddle{{{{338, 185}, {308, 229}}}, {{{418, 185}, {384, 229}}}, 185, 213};

constexpr double kDivider = 203;
constexpr double kCabinetRight = 346;
constexpr double kLowestDrop = 110;
constexpr double kCompartmentLimit = 120;
constexpr RectZone kLeftCompartment{67, 186, 125, 146};
constexpr RectZone kRightCompartment{224, 328, 125, 146};

} // namespace

S_desk1_5::S_desk1_5(const Params& params) : StaticNode(params) {
    _categoryName = "s_desk1_5";
}

void S_desk1_5::loadOther() {
    // No image name is set, so the desk takes its size from this picture, and it must do so before
    // centre() and ch() are used below.
    Sprite& picture = D::img("hospital/1/static/desk5/1.png").to(*this, kPictureZ);
    contentSize(picture.contentSize());
    picture.p(centre());
    D::img("hospital/1/static/desk5/mask1.png").to(*this, 1).anchor(0, 1).p(kMaskLeft, ch());
}

Answer S_desk1_5::staticJudgeNode(Movable& node) {
    if (node.is("d_wheelchair") || node.is("d_stretcher") || node.isRole()) return Answer::Refused;
    Drop drop(*this, node, DropBox::Interactive);
    if (drop.x > kWingLeft) return drop.limit({}, {}, {}, kWingBack).into(kWing).place();
    if (drop.x > kMiddleLeft && drop.x < kWingLeft && drop.y > kMiddle.bottom) {
        return drop.limit({}, {}, {}, kMiddle.top).into(kMiddle).place();
    }

    const bool fits = drop.y > kLowestDrop && drop.w < kCompartmentLimit && drop.h < kCompartmentLimit;
    // A drop exactly on the divider, x 203, belongs to neither side and is refused.
    if (!fits || drop.x == kDivider || drop.x >= kCabinetRight) return Answer::Refused;
    drop.into(drop.x < kDivider ? kLeftCompartment : kRightCompartment);
    // Things lower in a compartment get a higher z: y 125 gives -124 and y 146 gives -145. Both
    // stay between the picture at -10000 and the mask at 1.
    return drop.place({.z = 1 - drop.y});
}

} // namespace kelvora::hospital
