#pragma once

#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/app/hospital/node/entrances/S_chair.hpp"

namespace kelvora::hospital {

/// The dental chair.
class S_entrance_dentist : public S_chair {
public:
    static constexpr const char* TAG = "S_entrance_dentist";

    explicit S_entrance_dentist(const Params& params) : S_chair(activeFor(Treatment::Dentist, params), kSeat, kLean) {
        _categoryName = "s_entrance_dentist";
    }

    void onRender() override {
        S_chair::onRender();
        mainLayer()._toothChair = *this;
    }

private:
    static constexpr Vec2 kSeat{262, 112};
    static constexpr double kLean = 10;
};

} // namespace kelvora::hospital
