/*
 * Declares a case that only adds its cover and judges drops; touches are ignored by a flag set in
 * the constructor.
 */
#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The canteen's display case.
class S_glass_box : public StaticNode {
public:
    static constexpr const char* TAG = "S_glass_box";

    explicit S_glass_box(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
