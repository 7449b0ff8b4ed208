/*
 * Shows the flap of the microwave in one of two pictures, while its holder keeps the state and
 * decides when to change it.
 */
#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The microwave's flap. The body moves it and answers its taps.
class S_microwave_door : public StaticNode {
public:
    static constexpr const char* TAG = "S_microwave_door";

    explicit S_microwave_door(const Params& params) : StaticNode(params) {
        _categoryName = "s_microwave_door";
        _ignoreDetect = true;
    }

    // Without a holder the tap counts as not taken.
    bool onTouchBegan2(const Touch& touch) override { return holder() && holder()->onTouchBegan2(touch); }

    // Picture and place change together, because each picture has its own position.
    void open() { display("hospital/4/static/microwave/door2.png").p(kOpenPlace); }
    void close() { display("hospital/4/static/microwave/door1.png").p(kShutPlace); }

private:
    static constexpr Vec2 kShutPlace{68.5, 6.5};
    static constexpr Vec2 kOpenPlace{60.5, -39};
};

} // namespace kelvora::hospital
