/*
 * Moves the hand in and out and manages the places for bills in its wallet. Loading the wallet
 * fills a list of free places; bills brought for a deposit and bills arriving from a withdrawal
 * both use them up from the front. On leaving, bills still held by fingers return first, and then
 * the hand slides away.
 */
#include "kelvora/app/atm/node/Hand.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/N.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/app/atm/node/Card.hpp"
#include "kelvora/app/atm/node/Common.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::atm {
namespace {

// Ten places also cap the bills brought for a deposit, and match the largest withdrawal on offer,
// 1000 in bills of 100.
constexpr Hand::Place kPlaces[] = {
    {{145, 310}, 75},   {{135, 310}, 72},   {{125, 310}, 69},   {{115, 310}, 66},   {{105, 310}, 63},
    {{140, 305}, 73.5}, {{130, 305}, 70.5}, {{120, 305}, 67.5}, {{110, 305}, 64.5}, {{100, 305}, 61.5},
};
/// From a place to where its bill rests.
constexpr Vec2 kSink{0, -30};
constexpr Vec2 kWalletPos{120, 180};
constexpr double kWalletZ = 99;
constexpr double kFlyingZ = 999;
constexpr double kInsideZ = 1;
constexpr int kFewestBills = 2;
constexpr int kMostBills = std::size(kPlaces);

constexpr Vec2 kHeldOutPos{920, -15};
constexpr double kGoneY = -320;
constexpr double kMoveSeconds = 0.4;
constexpr double kSinkSeconds = 0.2;
constexpr double kBounce = 0.1;

} // namespace

Hand::Hand(Atm& main, std::string skin)
    : BillHolder("atm/hand/" + skin + ".png"), _main(main), _skin(std::move(skin)) {}

void Hand::loadCard() {
    _card = make<Card>(_main).to(*this);
    _card->p(Card::kHome);
    _card->openGuideAct();
}

void Hand::loadWallet() {
    _wallet = D::img("atm/wallet.png").to(*this, kWalletZ).p(kWalletPos).anchor(kBottomMiddle);
    _placeInfo.assign(std::begin(kPlaces), std::end(kPlaces));
}

void Hand::loadWalletAndMoneys() {
    // The wallet comes first because loading it fills the list of places that the bills draw on.
    loadWallet();
    loadMoneys();
}

void Hand::loadMoneys() {
    for (int left = N::random(kFewestBills, kMostBills); left > 0; --left) {
        const Place place = getPlaceInfo();
        // These bills start where an inserted one would end: the first place, {145, 310}, puts its
        // bill at {145, 280}.
        addMoney(_main, Money::Target::CashOut, place.pos + kSink, place.angle);
    }
    openMoneysGuide();
}

Hand::Place Hand::getPlaceInfo() {
    // Access is checked, so asking for a place when none is left throws.
    const Place place = _placeInfo.at(0);
    _placeInfo.erase(_placeInfo.begin());
    return place;
}

void Hand::enter() {
    soundEffect::playEffect("sfx29801031");
    one(motions::springIn(kHeldOutPos + Vec2{X_OFFSET, 0}, kMoveSeconds));
}

void Hand::quit(const Callback& callback) {
    moneysBack([this, callback] { line({glideTo(kMoveSeconds, {V.w + kBeyondScreen, kGoneY}), A::fn(callback)}); });
}

void Hand::moneysBack(const Callback& callback) {
    std::vector<Ref<Money>> taken = moneys();
    std::erase_if(taken, [](const Ref<Money>& money) { return !money->isTaken(); });
    if (taken.empty()) return callback();
    // Just the last of the taken bills carries the callback, so that the hand is sent off once
    // however many return.
    for (const Ref<Money>& money : taken) money->backPos(money == taken.back() ? callback : Callback());
}

void Hand::placeToWallet(Money& money, Callback successFn) {
    money.passTo(*this, kFlyingZ);
    // The place is claimed before the flight, so two bills in the air at once cannot aim for the
    // same one.
    const Place place = getPlaceInfo();
    Tool::changeAnchorP(money, {0.5, 0.5});
    money.line({money.hopInto(place.pos, place.angle, kInsideZ), A::moveBy(kSinkSeconds, kSink),
                A::fn(std::move(successFn)), A::fn([this] { bounce(*this, kBounce); })});
}

void Hand::takeMoneyFinished(Money&) {
    // An empty list must not reach placeMoney, whose guide would look for a top bill.
    isTakeMoneyFinished() ? _main.openConfirmButtonGuide() : placeMoney();
}

} // namespace kelvora::atm
