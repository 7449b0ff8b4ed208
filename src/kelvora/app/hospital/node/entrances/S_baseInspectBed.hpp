#pragma once

#include "kelvora/app/hospital/node/entrances/S_baseSecondaryEntrance.hpp"

namespace kelvora::hospital {

/// An examination bed: one role lies on it, and small things can be laid beside the patient.
class S_baseInspectBed : public S_baseSecondaryEntrance {
public:
    static constexpr const char* TAG = "S_baseInspectBed";
    /// The values of `_status`.
    enum Status { Free = 0, Occupied = 1 };

    explicit S_baseInspectBed(const Params& params);

    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    /// While it is set, the bed takes nothing.
    bool _isWork = false;

protected:
    /// Lays the role flat. A bed that does more calls this first.
    virtual void bedPlaceRole(Role& role, bool noSnd);
    virtual void partNodeFall(Role& role);

    /// Where a lying role's feet are.
    Vec2 _placePos;
};

} // namespace kelvora::hospital
