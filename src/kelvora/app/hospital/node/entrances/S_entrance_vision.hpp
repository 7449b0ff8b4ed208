/*
 * Fixes the treatment to `Vision` and the entrance to active, whatever the layout says; glow, tip
 * and taps come from the base class.
 */
#pragma once

#include "kelvora/app/hospital/node/entrances/S_baseSecondaryEntrance.hpp"

namespace kelvora::hospital {

/// The eye-test machine.
class S_entrance_vision : public S_baseSecondaryEntrance {
public:
    static constexpr const char* TAG = "S_entrance_vision";

    explicit S_entrance_vision(const Params& params) : S_baseSecondaryEntrance(activeFor(Treatment::Vision, params)) {
        _categoryName = "s_entrance_vision";
        _ignoreDetect = true;
    }
};

} // namespace kelvora::hospital
