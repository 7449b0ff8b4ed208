#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The dentist's screen. Taps step through its teeth, or switch it on and off while a patient sits in the chair.
class S_toothScreen : public StaticNode {
public:
    static constexpr const char* TAG = "S_toothScreen";

    explicit S_toothScreen(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;

    /// Shows any of the teeth.
    void showTooth();

private:
    void showPicture(int picture);

    int _openTag;
    int _clickCount = 0;
};

} // namespace kelvora::hospital
