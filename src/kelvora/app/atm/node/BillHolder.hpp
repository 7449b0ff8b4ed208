#pragma once

#include "kelvora/app/atm/node/Money.hpp"

namespace kelvora::atm {

/// What bills are taken from: the cash slot or the hand. While no finger holds one, it makes the top one pulse.
class BillHolder : public Sprite {
public:
    using Sprite::Sprite;

    /// A finger has taken one of its bills.
    void pickMoney();
    /// A taken bill has come to rest, here or at its target.
    void placeMoney();
    /// One of its bills has landed at its target.
    virtual void takeMoneyFinished(Money& money) = 0;

    void removeMoneyWithList(const Money& money);
    bool isTakeMoneyFinished() const { return _moneys.empty(); }
    /// The last one is on top.
    const std::vector<Ref<Money>>& moneys() const { return _moneys; }

protected:
    /// A new bill on top of the others.
    Money& addMoney(Atm& main, Money::Target target, Vec2 pos, double angle = 0);
    void openMoneysGuide();
    void stopMoneysGuide() { _moneysGuideAct.stop(); }

private:
    std::vector<Ref<Money>> _moneys;
    int _pickMoneyNum = 0;
    Action _moneysGuideAct;
};

} // namespace kelvora::atm
