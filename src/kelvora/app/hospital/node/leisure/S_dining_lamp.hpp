#pragma once

#include "kelvora/app/hospital/node/leisure/HangingLamp.hpp"
#include "kelvora/app/hospital/node/leisure/Motions.hpp"

namespace kelvora::hospital {

/// The pendant over a dining table. Its light is part of its picture.
class S_dining_lamp : public HangingLamp {
public:
    static constexpr const char* TAG = "S_dining_lamp";

    explicit S_dining_lamp(const Params& params) : HangingLamp(params, "hospital/5/static/dining_lamp/", {50, 250}) {
        _categoryName = "s_dining_lamp";
    }

private:
    Step bounce() const override { return tug(_position); }
};

} // namespace kelvora::hospital
