#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class PhonePopup;

/// A tile of the phone's list: a treatment, and the head of the patient who waits for it.
class UiItem : public Sprite {
public:
    UiItem(std::string itemName, PhonePopup& popup);

    BeganSign onTouchBegan(const Touch& touch) override;

    /// Shows a patient who has come meanwhile.
    void updateStatus();
    void stopHeadBreath() { _breathAct.stop(); }

    const std::string _itemName;

private:
    /// Makes `_roleHead`, if somebody waits.
    void loadHead();
    void breathe();

    PhonePopup& _popup;
    Ref<Sprite> _roleHead;
    Action _breathAct;
};

} // namespace kelvora::hospital
