/*
 * Animates a cash slot that pays bills out, swallows deposited ones, or plays a looping hint. A
 * payout creates flat bills on the slot's floor, starts them one after another and lowers the
 * shutter. Each bill that lands in the wallet is struck off the list, and the last one moves the
 * stage on. In the hint role the stage reference is empty, so just the entry animation may run.
 */
#include "kelvora/app/atm/node/CashOut.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "kelvora/app/atm/node/Common.hpp"

namespace kelvora::atm {
namespace {

constexpr double kFloorY = 3;
constexpr double kShutY = 23;
constexpr double kInsideZ = 1;
constexpr double kLightZ = 990;
constexpr double kLipZ = 998;
constexpr double kFrontZ = 999;
constexpr double kSecondsBetweenBills = 0.1;
constexpr Vec2 kTipStart{150, 160};

constexpr double kTipSeconds = 0.6;
constexpr double kTipJump = 30;
constexpr double kSwallowSeconds = 0.4;
constexpr double kFlattenSeconds = 0.2;
constexpr double kGlowScale = 1.02;

Step flatten() {
    return A::scaleTo(kFlattenSeconds, 1, 0);
}

} // namespace

CashOut::CashOut(const Ref<Atm>& main, bool isTip)
    : BillHolder("atm/machine/screen/out/1.png"), _main(main), _isTip(isTip) {
    const auto part = [this](int number, double depth) -> Sprite& {
        return D::img(D::numbered("atm/machine/screen/out/", number)).to(*this, depth).anchor(kBottomMiddle);
    };
    part(4, kLipZ).p(floorPoint());
    _front = part(2, kFrontZ).p(cw() / 2, kShutY);
    _light = part(3, kLightZ).p(floorPoint()).hide();
}

Vec2 CashOut::floorPoint() const {
    return {cw() / 2, kFloorY};
}

void CashOut::onEnterTransitionFinish() {
    if (_isTip) depositTipAct();
}

void CashOut::openCashOut(double time) {
    soundEffect::playEffect("sfx29801035");
    // The shutter sinks from height 23 to the floor at 3, which uncovers the slot; closing
    // reverses this.
    _front->one(glideTo(time, floorPoint()));
    openLight();
}

void CashOut::openLight() {
    _light->show().one(glowing(kGlowScale));
}

void CashOut::closeCashOut() {
    soundEffect::playEffect("sfx29801043");
    _front->one(glideTo(kShutterSeconds, {cw() / 2, kShutY}));
    _light.remove();
}

const std::vector<Ref<Money>>& CashOut::cashOutEvent(int amount) {
    createCash(amount);
    moneysEnter();
    openCashOut();
    return moneys();
}

void CashOut::createCash(int amount) {
    // Integer division gives the number of bills: 500 makes five, and a remainder below 100 would
    // pay nothing.
    for (int left = amount / kBillValue; left > 0; --left) {
        addMoney(*_main, Money::Target::Wallet, floorPoint()).anchor(kBottomMiddle).scaleY(0);
    }
    openMoneysGuide();
}

void CashOut::moneysEnter() {
    soundEffect::playEffect("sfx29801041");
    int before = 0;
    // The delays grow by 0.1 seconds in list order, so five bills get 0 to 0.4.
    for (const Ref<Money>& money : moneys()) money->enter(before++ * kSecondsBetweenBills);
}

void CashOut::takeMoneyFinished(Money& money) {
    // The bill must leave the list first, or the test below could never find it empty. The last
    // bill skips placeMoney, which could restart a guide that needs a top bill.
    removeMoneyWithList(money);
    if (!isTakeMoneyFinished()) return placeMoney();
    _main->loadTick();
    _main->takeMoneyFinished();
}

void CashOut::placeToCashOut(Money& money, Callback successFn) {
    money.passTo(*this, kFrontZ);
    // With the anchor at the bottom edge, the flattening step squashes the bill down onto the
    // floor instead of towards its middle.
    Tool::changeAnchorP(money, kBottomMiddle);
    money.line({money.hopInto(floorPoint(), 0, kInsideZ, kSwallowSeconds), flatten(), A::fn(std::move(successFn))});
}

void CashOut::depositTipAct() {
    Sprite& bill = D::img(kBillPicture).to(*this).anchor(kBottomMiddle);
    const auto rewind = [&bill] { bill.p(kTipStart).scale(1).opacity(0); };
    rewind();
    bill.cycle({appearAlong(kTipSeconds, A::jumpTo(kTipSeconds, floorPoint(), kTipJump)), flatten(), A::fn(rewind)});
}

} // namespace kelvora::atm
