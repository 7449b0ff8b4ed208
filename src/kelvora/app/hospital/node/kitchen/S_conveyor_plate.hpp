#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A serving tray that holds small items.
class S_conveyor_plate : public StaticNode {
public:
    static constexpr const char* TAG = "S_conveyor_plate";

    explicit S_conveyor_plate(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
