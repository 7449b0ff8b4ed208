#pragma once

#include "host/props/S_baseCarpet.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A rug, chosen by `tag` or `imgName`. A drag that begins on it scrolls the world, once it is clearly a drag.
class S_carpet : public S_baseCarpet {
public:
    static constexpr const char* TAG = "S_carpet";

    explicit S_carpet(const Params& params);

    bool onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
};

} // namespace kelvora::hospital
