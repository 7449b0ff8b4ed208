#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The nurses' low cabinet, with an open compartment and a top.
class S_hospital_cabinet : public StaticNode {
public:
    static constexpr const char* TAG = "S_hospital_cabinet";

    explicit S_hospital_cabinet(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    Rect getInteractiveBox() const override;
};

} // namespace kelvora::hospital
