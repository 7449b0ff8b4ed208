#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The pillow of a flat bed. Such a bed puts everybody's feet on one spot, so the pillow slides to meet the head.
class Headrest : public Sprite {
public:
    explicit Headrest(Vec2 place);

    /// The role has been turned to lie along the bed, with its feet at `feetX`.
    void slideUnder(const Role& role, double feetX);
};

} // namespace kelvora::hospital
