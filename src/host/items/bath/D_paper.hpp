#pragma once

#include "host/items/bath/D_wiper.hpp"

namespace host {

/// A tissue. It is anchored at its middle, so that half of it hangs out of a dispenser.
class D_paper : public D_wiper {
public:
    static constexpr const char* TAG = "D_paper";

    explicit D_paper(const Params& params) : D_wiper(params) {
        _categoryName = "d_paper";
        _imgName = "hospital/dynamic/paper/11.png";
        _anchor = {0.5, 0.5};
    }
};

} // namespace host
