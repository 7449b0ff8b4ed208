#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The low cupboard below the television.
class S_desk_4_tv : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk_4_tv";

    explicit S_desk_4_tv(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
