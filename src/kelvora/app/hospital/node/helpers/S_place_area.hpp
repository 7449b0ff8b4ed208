#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for a table top of the backdrop.
class S_place_area : public StaticNode {
public:
    static constexpr const char* TAG = "S_place_area";

    explicit S_place_area(const Params& params);

    void loadOther() override { contentSize(_contentSize); }
    Answer staticJudgeNode(Movable& node) override;

private:
    const Size _contentSize;
};

} // namespace kelvora::hospital
