/*
 * A touch slides the door to the other of its two places. On loading it enters itself in the
 * wardrobe that holds it, which compares both doors' positions to tell whether it is open.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet_door.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_right_cabinet.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kLeftX = 41;
constexpr double kRightX = 140;
constexpr double kSlideSeconds = 0.3;

} // namespace

S_right_cabinet_door::S_right_cabinet_door(const Params& params)
    : StaticNode(params), _name(params.text("name") == "door2" ? "door2" : "door1") {
    _categoryName = "s_right_cabinet_door";
    _imgName = "hospital/4/static/cabinet/" + _name + ".png";
    _status = params.integer("status", 2);
}

void S_right_cabinet_door::loadOther() {
    auto* cabinet = dynamic_cast<S_right_cabinet*>(holder());
    if (!cabinet) return;
    _cabinet = *cabinet;
    (_name == "door1" ? cabinet->door1 : cabinet->door2) = *this;
}

bool S_right_cabinet_door::onTouchBegan2(const Touch&) {
    // A touch during the slide is swallowed, so no target is worked out from a halfway position.
    if (std::exchange(_touchLock, true)) return true;
    const Vec2 target{px() == kLeftX ? kRightX : kLeftX, py()};
    LifeTool::saveNodeInfo(*this, "position", target);
    line({A::moveTo(kSlideSeconds, target), A::fn([this, target] {
              // Sets the exact value, because both the choice of target and isOpen compare x with
              // ==.
              p(target);
              _touchLock = false;
          })});
    return true;
}

} // namespace kelvora::hospital
