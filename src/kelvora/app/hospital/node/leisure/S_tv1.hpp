#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A television that plays a cartoon. A tap switches it on or off.
class S_tv1 : public StaticNode {
public:
    static constexpr const char* TAG = "S_tv1";
    /// The values of `_status`.
    enum Status { On = 1, Off = 2 };

    explicit S_tv1(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;

    /// Switches over, and saves.
    void updateStatus();
    void openTv() { powerOnAni(); }
    void closeTv() { powerOffAni(); }

private:
    void powerOnAni();
    void powerOffAni();
    void activeEvnet();
    void unActiveEvnet() { _roleAct.stop(); }

    Ref<Sprite> _bg;
    Ref<Sprite> _role;
    Action _roleAct;
    bool _isTouch = false;
};

} // namespace kelvora::hospital
