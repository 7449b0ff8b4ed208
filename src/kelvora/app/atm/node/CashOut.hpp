#pragma once

#include "kelvora/app/atm/node/BillHolder.hpp"

namespace kelvora::atm {

/// The cash slot, which pays bills out and swallows them.
class CashOut : public BillHolder {
public:
    static constexpr double kShutterSeconds = 0.2;

    /// As a hint, without a stage, it is the one on the screen into which a bill keeps jumping.
    explicit CashOut(const Ref<Atm>& main, bool isTip = false);

    void onEnterTransitionFinish() override;

    void openCashOut(double time = kShutterSeconds);
    void closeCashOut();

    /// Pays out the amount and opens. Gives the new bills.
    const std::vector<Ref<Money>>& cashOutEvent(int amount);
    void takeMoneyFinished(Money& money) override;

    void placeToCashOut(Money& money, Callback successFn);

private:
    /// Where bills stand, and the open shutter.
    Vec2 floorPoint() const;
    void openLight();
    void createCash(int amount);
    void moneysEnter();
    void depositTipAct();

    Ref<Atm> _main;
    const bool _isTip;
    Ref<Sprite> _front;
    Ref<Sprite> _light;
};

} // namespace kelvora::atm
