#pragma once

#include "kelvora/app/hospital/node/entrances/S_baseInspectBed.hpp"

namespace kelvora::hospital {

/// The eye clinic's bed, on which the patient lies with its head to the right.
class S_ophthalmologyBed : public S_baseInspectBed {
public:
    static constexpr const char* TAG = "S_ophthalmologyBed";

    explicit S_ophthalmologyBed(const Params& params);

protected:
    void bedPlaceRole(Role& role, bool noSnd) override;
};

} // namespace kelvora::hospital
