#pragma once

#include "kelvora/app/hospital/layer/MainLayer.hpp"
#include "kelvora/app/hospital/node/building/S_topChair.hpp"

namespace kelvora::hospital {

/// Catches what is released around the tall chair, and hands it to that.
class S_topChairHelp : public StaticNode {
public:
    static constexpr const char* TAG = "S_topChairHelp";

    explicit S_topChairHelp(const Params& params) : StaticNode(params) {
        _categoryName = "s_topChairHelp";
        contentSize({350, 500});
    }

    Answer staticJudgeNode(Movable& node) override {
        const Ref<S_topChair>& chair = mainLayer()._topChair;
        return chair ? chair->staticJudgeNode(node) : Answer::Refused;
    }
};

} // namespace kelvora::hospital
