#pragma once

#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/app/hospital/node/entrances/S_chair.hpp"

namespace kelvora::hospital {

/// The eye clinic's tall examination chair. It is no entrance.
class S_topChair : public S_chair {
public:
    static constexpr const char* TAG = "S_topChair";

    explicit S_topChair(const Params& params) : S_chair(params, kSeat, 0) {
        _categoryName = "s_topChair";
        _imgName = "hospital/static/top_chair.png";
    }

    void loadOther() override { mainLayer()._topChair = *this; }

private:
    static constexpr Vec2 kSeat{95, 122};
};

} // namespace kelvora::hospital
