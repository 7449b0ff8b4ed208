#pragma once

#include "kelvora/app/hospital/node/furniture/dustbins/S_dustbin.hpp"

namespace kelvora::hospital {

/// The dining area's tall bin, whose flap every tap works.
class S_dustbin5 : public S_dustbin {
public:
    static constexpr const char* TAG = "S_dustbin5";

    explicit S_dustbin5(const Params& params);
};

} // namespace kelvora::hospital
