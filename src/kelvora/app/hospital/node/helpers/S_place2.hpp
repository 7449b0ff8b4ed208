/*
 * Lets a role narrower than 400 fall onto the trampoline from above its base line, fits the
 * landing point into a strip 40 deep and passes it to SoftPlace::placeFloorAct for the fall and
 * the hop.
 */
#pragma once

#include "host/life/Drop.hpp"
#include "kelvora/app/hospital/node/helpers/SoftPlace.hpp"

namespace kelvora::hospital {

/// The trampoline, for roles only.
class S_place2 : public SoftPlace {
public:
    static constexpr const char* TAG = "S_place2";

    explicit S_place2(const Params& params) : SoftPlace(params) { _categoryName = "s_place2"; }

    Answer staticJudgeNode(Movable& node) override {
        Drop drop(*this, node, DropBox::Whole);
        if (!node.isRole() || !drop.isOver() || drop.y <= 0 || drop.w >= kWidestNode) return Answer::Refused;
        return placeFloorAct(node, {drop.into(RectZone{0, cw(), 0, kDepth}).point()});
    }
};

} // namespace kelvora::hospital
