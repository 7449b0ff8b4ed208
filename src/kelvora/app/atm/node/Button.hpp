#pragma once

#include "engine/scene/Sprite.hpp"
#include "kelvora/app/atm/node/Common.hpp"

namespace kelvora::atm {

/// A button on the machine's screen. One with an action takes a single tap; one without takes any number.
class Button : public Sprite {
public:
    enum class Style { Withdraw = 1, Deposit, Amount, Tick };

    struct Params {
        Style tag;
        Callback clickFn{};
        int amount = 0;
        /// A display, which takes no touch.
        bool touchLock = false;
    };

    explicit Button(Params params);

    void onRender() override { loadContent(); }
    void onEnterTransitionFinish() override { enterButton(); }
    BeganSign onTouchBegan(const Touch& touch) override;

    void guideAct();
    void stopGuideAct() { _guideAct.stop(); }
    /// Counts up by one bill.
    void addAmount();

    int amount() const { return _amount; }
    bool takesTaps() const { return isTouchBound() && !_touchLock; }

    const Style _tag;

private:
    void enterButton();
    void loadContent();
    void loadContent1();
    void loadContent2();
    void loadContent3();
    void loadContent4();

    /// The small picture of the cash slot, in which the choices show the money coming out or going in.
    void loadDispenser();
    Sprite& addLittleBill();
    void withdrawMoney();
    void deposit();

    Callback _clickFn;
    int _amount;
    bool _touchLock;
    Pulse _guideAct;
    Ref<Sprite> _out;
    std::vector<Ref<Sprite>> _moneys;
};

} // namespace kelvora::atm
