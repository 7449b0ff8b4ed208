#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The laboratory bench: two glazed compartments, a high top in the middle and a long one at the right.
class S_desk1_5 : public StaticNode {
public:
    static constexpr const char* TAG = "S_desk1_5";

    explicit S_desk1_5(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
