#pragma once

#include "host/popup/BasePopup.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The phone's list: one tile for each treatment.
class PhonePopup : public BasePopup {
public:
    /// The callback runs once, as the list closes.
    explicit PhonePopup(Callback quitCallback);

    void onRender() override;

    /// A patient has come while the list is open.
    void updateDemander();

    void setTouchLock(bool locked) { _isTouch = locked; }
    /// True while the list is locked.
    bool isCanTouch() const { return _isTouch; }

protected:
    void afterQuit() override { _quitCallback(); }

private:
    Callback _quitCallback;
};

} // namespace kelvora::hospital
