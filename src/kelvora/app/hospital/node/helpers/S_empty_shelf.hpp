#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for a board of the backdrop, whose size is chosen by `tag`.
class S_empty_shelf : public StaticNode {
public:
    static constexpr const char* TAG = "S_empty_shelf";

    explicit S_empty_shelf(const Params& params);

    void loadOther() override;

    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
