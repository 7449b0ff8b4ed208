#pragma once

#include "engine/audio/Sound.hpp"
#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

class PhonePopup;

/// The screen button through which patients ask for their treatments. It rings for each new one, reminds of those who
/// wait, and opens the list of treatments.
class Phone : public Sprite {
public:
    Phone();

    /// Once the roles are registered: begins with the first visit's guide, or else waits for the next patient.
    void onStart();
    BeganSign onTouchBegan(const Touch& touch) override;

    bool isRinging() const { return static_cast<bool>(_incomingCallAct); }

private:
    struct Wave {
        Ref<Sprite> picture;
        Action _flickerAct;

        void flicker(double riseSeconds);
        void stop();
    };

    void startGuide();
    void endGuide();

    void armDemandCycle();
    void deliverCall();
    void refreshRedDot();
    void armReminder();

    void ring();
    /// Ends what can be seen of the ring.
    void stopRingMotion();

    void openPopup();
    void closePopupEvent();

    Ref<Sprite> _logo;
    std::array<Wave, 3> _waves;
    Ref<Sprite> _redDot;
    Ref<PhonePopup> _popup;
    bool _isFirstGuide = false;
    bool _touchLock = false;

    Action _incomingCallAct;
    Sound _incomingCallSound;
    Action _logoAct;
    Action _wavesAct;
    Action _delayIncomingCallAct;
};

} // namespace kelvora::hospital
