#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The playroom's fridge for snacks: three shelves behind two doors of class `S_cabinet_door`.
class S_snackFridge : public StaticNode {
public:
    static constexpr const char* TAG = "S_snackFridge";

    explicit S_snackFridge(const Params& params);

    void loadOther() override;
    void initData() override;
    Answer staticJudgeNode(Movable& node) override;

    /// While it is set, the doors are built shut whatever their status.
    bool _isCanRenovation = false;

private:
    bool isShutAt(double x) const;
};

} // namespace kelvora::hospital
