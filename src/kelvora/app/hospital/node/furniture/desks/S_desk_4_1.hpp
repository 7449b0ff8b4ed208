#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The single ward's round table.
class S_desk_4_1 : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk_4_1";

    explicit S_desk_4_1(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
