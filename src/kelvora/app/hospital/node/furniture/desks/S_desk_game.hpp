#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The lounge's winding play table.
class S_desk_game : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk_game";

    explicit S_desk_game(const Params& params);

    void onRender() override;
    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
