#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// Stands for the slanted counter that the dentistry's backdrop draws.
class S_dentist_desk : public StaticNode {
public:
    static constexpr const char* TAG = "S_dentist_desk";

    explicit S_dentist_desk(const Params& params);

    void loadOther() override;
    Answer staticJudgeNode(Movable& node) override;
};

} // namespace kelvora::hospital
