#pragma once

#include "kelvora/app/atm/node/BillHolder.hpp"

namespace kelvora::atm {

class Card;

/// The patient's hand. It brings the card, then the wallet: empty for a withdrawal, with bills for a deposit.
class Hand : public BillHolder {
public:
    /// Where a bill enters the wallet, in the hand's space, and how it stands there.
    struct Place {
        Vec2 pos;
        double angle;
    };

    /// How far right of the screen it waits.
    static constexpr double kBeyondScreen = 50;

    /// `skin` is the patient's skin name, as `getRoleSkin` gives it.
    Hand(Atm& main, std::string skin);

    void loadCard();
    void loadWallet();
    void loadWalletAndMoneys();

    void enter();
    /// Bills that fingers hold jump back first. The callback runs when the hand is out.
    void quit(const Callback& callback = {});

    Sprite& getWallet() const { return *_wallet; }
    void placeToWallet(Money& money, Callback successFn);
    void takeMoneyFinished(Money& money) override;

private:
    void loadMoneys();
    /// Takes the first free place.
    Place getPlaceInfo();
    void moneysBack(const Callback& callback);

    Atm& _main;
    /// "white", "yellow" or "black": it names the hand's picture.
    const std::string _skin;
    Ref<Card> _card;
    Ref<Sprite> _wallet;
    std::vector<Place> _placeInfo;
};

} // namespace kelvora::atm
