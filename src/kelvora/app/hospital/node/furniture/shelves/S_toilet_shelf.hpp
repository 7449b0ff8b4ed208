#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for the ledge along the washroom's side wall.
class S_toilet_shelf : public StaticNode {
public:
    static constexpr const char* TAG = "S_toilet_shelf";

    explicit S_toilet_shelf(const Params& params);

    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
