#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for a column of the backdrop: what is released over it falls in front of it.
class S_column : public StaticNode {
public:
    static constexpr const char* TAG = "S_column";

    explicit S_column(const Params& params) : StaticNode(params) {
        _categoryName = "s_column";
        contentSize(params.size("contentSize", kUsualSize));
    }

    Answer staticJudgeNode(Movable& node) override { return placeFloor(node); }

private:
    static constexpr Size kUsualSize{50, 100};
};

} // namespace kelvora::hospital
