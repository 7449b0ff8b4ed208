#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for the open wall cabinet that the dispensary's backdrop draws.
class S_floor1cabinet2 : public StaticNode {
public:
    static constexpr const char* TAG = "S_floor1cabinet2";

    explicit S_floor1cabinet2(const Params& params);

    void onRender() override;
    Answer staticJudgeNode(Movable& node) override;

    /// Takes a node that a desk hands on: onto a board if it fits, else to the floor.
    void judgeRoleInto(Movable& node);

private:
    Answer shelve(Movable& node);
};

} // namespace kelvora::hospital
