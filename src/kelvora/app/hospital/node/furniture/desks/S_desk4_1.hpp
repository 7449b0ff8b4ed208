#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The changing table: babies and things on its mat, and things on its low side table.
class S_desk4_1 : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk4_1";

    explicit S_desk4_1(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
