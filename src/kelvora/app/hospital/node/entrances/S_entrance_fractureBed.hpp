#pragma once

#include "kelvora/app/hospital/node/entrances/S_baseInspectBed.hpp"

namespace kelvora::hospital {

/// The plaster bed. It is an entrance only where the layout says `isEntrance`.
class S_entrance_fractureBed : public S_baseInspectBed {
public:
    static constexpr const char* TAG = "S_entrance_fractureBed";

    explicit S_entrance_fractureBed(const Params& params)
        : S_baseInspectBed(params.with("secondIndex", Treatment::Fracture)) {
        _categoryName = "s_entrance_fractureBed";
        _placePos = {300, 130};
    }
};

} // namespace kelvora::hospital
