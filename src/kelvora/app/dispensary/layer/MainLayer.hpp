#pragma once

#include "kelvora/app/dispensary/scene/DispensaryScene.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"

namespace kelvora::dispensary {

class Bag;
class Basket;
class Card;
class CardReader;
class Computer;
class UiBar;

class MainLayer : public BaseSecondLayer {
public:
    explicit MainLayer(DispensaryScene& scene);

    void onRender() override;
    bool startsBehindCurtain() const override { return !_isBag; }
    void onEnterTransitionFinish() override;
    void onStart() override { startGame(); }

    /// The patient reaches out; at the end the patient is happy, too.
    void roleTakeCardOver(bool isEnd = false);
    /// After stage 1 the shelf, after stage 3 the fireworks.
    void enterNextScene();
    /// A medicine has landed in the bag.
    void checkFinish();
    /// The bag is tied: the camera returns, and the patient gets it.
    void bagStep2();

    /// As drawn in stage 1; in stage 3 in the order of the basket.
    MedicineList& _medicineList;
    const bool _isBag;
    /// The medicines that have landed in the bag, and those whose throw has begun.
    int _counts = 0;
    int _counts2 = 0;
    /// The medicines wait until the bag is there.
    bool _lock = true;

    /// Carries all that the camera moves.
    Ref<Node> _emptyBg;
    Ref<CardReader> _cardReader;
    Ref<Card> _card;
    Ref<Computer> _computer;
    Ref<UiBar> _uibar;
    Ref<Basket> _basket;
    Ref<Bag> _bag;

private:
    void randomMedicineList();
    void saveMedicineList() const;

    void loadBg();
    void loadRole();
    void loadCardReader();
    void loadCard();
    void loadComputer();
    void loadUiBar();
    void loadBasket();
    void loadBag();

    void startGame();
    void roleTakeCardStart();
    void bagStep1();
    void screenMove(Vec2 offset, double scale, Callback done);

    Ref<Role> _role;
};

} // namespace kelvora::dispensary
