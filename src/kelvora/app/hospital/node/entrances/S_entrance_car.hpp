/*
 * Makes an entrance that is active whatever the layout says and shows its waiting patient on
 * another prop: the base's `updateStatus` calls `senMessageDemand`, which makes the ambulance look
 * dirty. Without an ambulance nothing is shown.
 */
#pragma once

#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/app/hospital/node/building/S_ambulance.hpp"
#include "kelvora/app/hospital/node/entrances/S_baseSecondaryEntrance.hpp"

namespace kelvora::hospital {

/// The car-wash machine.
class S_entrance_car : public S_baseSecondaryEntrance {
public:
    static constexpr const char* TAG = "S_entrance_car";

    explicit S_entrance_car(const Params& params) : S_baseSecondaryEntrance(activeFor(Treatment::Car, params)) {
        _categoryName = "s_entrance_car";
        _ignoreDetect = true;
    }

protected:
    void senMessageDemand(bool isInit) override {
        if (mainLayer()._ambulance) mainLayer()._ambulance->showDirty(isInit);
    }
};

} // namespace kelvora::hospital
