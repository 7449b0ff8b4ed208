#pragma once

#include "kelvora/app/dispensarymedicine/scene/DispensarymedicineScene.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"

namespace kelvora::dispensarymedicine {

class Basket;
class Medicine;
class UiBar;

/// A shelf two screens wide. At any time the child either swipes it or holds one of its medicines.
class MainLayer : public BaseSecondLayer {
public:
    /// The distance between the two screens.
    static constexpr double _limitOffsetX = 1150;

    explicit MainLayer(DispensarymedicineScene& scene);

    void onRender() override;
    bool startsBehindCurtain() const override { return false; }
    void onEnterTransitionFinish() override;
    /// The scene drops the caches itself.
    void onExitTransitionStart() override {}

    BeganSign onTouchBegan(const Touch& touch) override;
    MovedSign onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// Whether a new finger may swipe or take a medicine.
    bool isFree() const { return !_lock && !_curMedicine && !_isSwiping; }
    int curScreen() const { return _curScreen; }
    /// Does nothing once the third medicine is found.
    void unlock();

    /// Lets a listed medicine of the screen that shows pulse; nothing pulses while all that is still wanted stands on
    /// the other screen.
    void guide();
    void stopGuide();

    /// After a medicine has been counted. For the third it locks the layer, and returns what ends the scene.
    Callback check();
    void checkAfter(const Callback& fn) const;

    /// Pages by itself: to screen 2 for the direction 1, else to screen 1.
    void autoMove(int dir);
    /// Locks the layer, and returns a call of `autoMove`.
    Callback setFn(int index);

    /// The ids still wanted, and those found, in the order in which they were.
    MedicineList& _medicineList;
    MedicineList _basketMedicine;
    int _counts = 0;
    /// The medicine that is held, or on its way into the basket.
    Ref<Medicine> _curMedicine;

    /// The strip that carries everything that scrolls.
    Ref<Node> _emptyBg;
    Ref<Basket> _basket;
    Ref<UiBar> _uibar;

private:
    void loadBg();
    void loadMedicines();

    void step1();
    void endEvent(double swipe);
    void arrive();
    void medicineSkew(int direction);
    void enterNextScene();

    /// For each shelf group, its copies.
    std::vector<std::vector<Ref<Medicine>>> _medicineT;
    Ref<Medicine> _guideMedicine;
    bool _lock = true;
    bool _isSwiping = false;
    /// The first and the last point of the swipe.
    Vec2 _beginPos;
    Vec2 _touchPos;
    int _curScreen = 1;
};

} // namespace kelvora::dispensarymedicine
