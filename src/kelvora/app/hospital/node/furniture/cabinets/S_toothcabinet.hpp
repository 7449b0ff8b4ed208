#pragma once

#include "kelvora/app/hospital/node/furniture/cabinets/S_baseCupboard.hpp"

namespace kelvora::hospital {

/// The dentist's dresser: over its cupboards are a counter and a shelf, both open.
class S_toothcabinet : public S_baseCupboard {
public:
    static constexpr const char* TAG = "S_toothcabinet";

    explicit S_toothcabinet(const Params& params);

    void loadOther() override;

protected:
    Answer judgeShelves(Drop drop, Movable& node) override;
};

} // namespace kelvora::hospital
