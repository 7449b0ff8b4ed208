/*
 * Declares a sideboard that sets up its own size and picture when rendered and judges each node
 * dropped on it.
 */
#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The lounge's sideboard.
class S_desk_microwave : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk_microwave";

    explicit S_desk_microwave(const Params& params);

    void onRender() override;
    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
