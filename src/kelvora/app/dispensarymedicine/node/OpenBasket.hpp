#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora::dispensarymedicine {

/// The basket as both scenes draw it: children below z 99 stand inside.
class OpenBasket : public engine::Sprite {
public:
    static constexpr const char* TAG = "Basket";

    explicit OpenBasket(double frontLift = 0) : Sprite("dispensary/medicine/bg/box1.png") {
        engine::make<Sprite>("dispensary/medicine/bg/box2.png").to(*this, 99).p(cw() / 2, ch() / 2 + frontLift);
    }
};

} // namespace kelvora::dispensarymedicine
