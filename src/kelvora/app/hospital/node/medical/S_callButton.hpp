#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The bell on a call belt. One tap calls the nurse, the next ends the call.
class S_callButton : public StaticNode {
public:
    static constexpr const char* TAG = "S_callButton";
    /// The values of `_status`.
    enum Status { Quiet = 1, Calling = 2 };

    explicit S_callButton(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;

private:
    void showStatus();

    Ref<Sprite> _ringing;
};

} // namespace kelvora::hospital
