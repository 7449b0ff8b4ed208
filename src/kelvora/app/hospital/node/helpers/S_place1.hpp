/*
 * Turns a drop on the sofa into a landing point in one of two zones and leaves the fall to
 * SoftPlace::placeFloorAct.
 */
#pragma once

#include "host/life/Drop.hpp"
#include "kelvora/app/hospital/node/helpers/SoftPlace.hpp"

namespace kelvora::hospital {

/// The corner sofa, for items and roles. Its right part reaches further forward.
class S_place1 : public SoftPlace {
public:
    static constexpr const char* TAG = "S_place1";

    explicit S_place1(const Params& params) : SoftPlace(params) { _categoryName = "s_place1"; }

    Answer staticJudgeNode(Movable& node) override {
        Drop drop(*this, node, DropBox::Own);
        if (!drop.isOver() || drop.w >= kWidestNode) return Answer::Refused;

        // Right of x 160 the seat begins at -80, elsewhere at 0: a drop at (200, -50) fits the
        // long part, one at (100, -50) is refused, and (200, 60) goes into the strip from 0 to 40.
        const bool onLongPart = drop.x > kLongPartLeft;
        if (onLongPart && drop.y > kLongPartFront && drop.y < kDepth) {
            drop.into(RectZone{kLongPartLeft, cw(), kLongPartFront, kDepth});
        } else if (drop.y > (onLongPart ? kDepth : 0)) {
            drop.into(RectZone{0, cw(), 0, kDepth});
        } else {
            return Answer::Refused;
        }
        return placeFloorAct(node, {drop.point()});
    }

private:
    static constexpr double kLongPartLeft = 160;
    static constexpr double kLongPartFront = -80;
};

} // namespace kelvora::hospital
