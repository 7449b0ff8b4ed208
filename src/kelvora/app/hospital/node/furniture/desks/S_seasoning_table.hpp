#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The spice rack. Nothing can be stacked on what stands behind its two rails.
class S_seasoning_table : public StaticNode {
public:
    static constexpr const char* TAG = "S_seasoning_table";

    explicit S_seasoning_table(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    void nodeTouchBegan(DynamicNode& item) override;
};

} // namespace kelvora::hospital
