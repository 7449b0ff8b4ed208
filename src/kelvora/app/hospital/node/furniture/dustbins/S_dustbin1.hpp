#pragma once

#include "kelvora/app/hospital/node/furniture/dustbins/LiddedDustbin.hpp"

namespace kelvora::hospital {

/// The canteen's bin. What it swallows is also taken off the conveyor's lists.
class S_dustbin1 : public LiddedDustbin {
public:
    static constexpr const char* TAG = "S_dustbin1";

    explicit S_dustbin1(const Params& params);

    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(const Touch& touch) override;
    void onExitTransitionStart() override;

protected:
    void showLid(bool open) override;
    void onSwallowed(DynamicNode& item) override;
    bool& droppingFlag() override { return _dropTag; }

private:
    void dustbinEvent();
    void dropCanteenFood(DynamicNode& item);
    void dropCanteenPlate(DynamicNode& item);
    void deleteChildInfo(DynamicNode& item);

    /// Set while an item is being swallowed; the lid is not worked meanwhile.
    bool _dropTag = false;
};

} // namespace kelvora::hospital
