#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"
#include "kelvora/com/SecondaryEntrance.hpp"

namespace kelvora::hospital {

/// The values of the param `secondIndex`.
enum class Treatment { Vision = 1, Dispensary, Dentist, Scald, Atm, Fracture, Car };

/// A prop through which a treatment is entered. With the param `isEntrance` it glows, shows a tip and takes taps;
/// without, it is an ordinary prop.
class S_baseSecondaryEntrance : public StaticNode, public SecondaryEntrance {
public:
    static constexpr const char* TAG = "S_baseSecondaryEntrance";

    explicit S_baseSecondaryEntrance(const Params& params);

    void loadOther() override { loadGuide(); }
    bool onTouchBegan2(const Touch& touch) override;
    void updateStatus(bool isInit) override;

    const int _secondIndex;
    const bool _isEntrance;

protected:
    /// The params of an entrance that is always active.
    static Params activeFor(Treatment treatment, const Params& params);
    /// The path of one of this treatment's pictures.
    std::string pictureNamed(std::string_view name) const;

    /// Shows that a patient waits; at once with `isInit`.
    virtual void senMessageDemand(bool /*isInit*/) {}

private:
    void loadGuide();
    void loadTaskTip();
    void openTip();
    void breathAct();

    Ref<Sprite> _tip;
    /// The tip has been opened.
    bool _openTip = false;
    Action _tipBreath;
    bool _isTouch = false;
};

} // namespace kelvora::hospital
