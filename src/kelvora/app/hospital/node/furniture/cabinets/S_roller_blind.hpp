#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A blind that a touch lets down over its window, and the next rolls up again. It saves nothing.
class S_roller_blind : public StaticNode {
public:
    static constexpr const char* TAG = "S_roller_blind";

    explicit S_roller_blind(const Params& params);

    bool onTouchBegan2(const Touch& touch) override;
};

} // namespace kelvora::hospital
