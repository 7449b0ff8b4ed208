/*
 * Holds the bills in stacking order and runs the idle guide, which stops when a bill is picked up
 * and restarts once none is held.
 */
#include "kelvora/app/atm/node/BillHolder.hpp"

#include "kelvora/app/atm/node/Common.hpp"

namespace kelvora::atm {

Money& BillHolder::addMoney(Atm& main, Money::Target target, Vec2 pos, double angle) {
    Money& money = make<Money>(main, *this, target, angle).to(*this);
    _moneys.emplace_back(money);
    // The list already includes the new bill, so the first gets depth 1 and the second 2.
    money.restAt(pos, static_cast<double>(_moneys.size()));
    return money;
}

void BillHolder::removeMoneyWithList(const Money& money) {
    std::erase(_moneys, &money);
}

void BillHolder::pickMoney() {
    ++_pickMoneyNum;
    stopMoneysGuide();
}

void BillHolder::placeMoney() {
    if (--_pickMoneyNum <= 0) openMoneysGuide();
}

void BillHolder::openMoneysGuide() {
    if (_moneysGuideAct) return;
    _moneysGuideAct = cycle({A::delay(Pulse::kIdleSeconds), A::fn([this] { _moneys.back()->guideAct(); })});
}

} // namespace kelvora::atm
