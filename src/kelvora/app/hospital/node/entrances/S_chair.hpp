#pragma once

#include "kelvora/app/hospital/node/entrances/S_baseSecondaryEntrance.hpp"

namespace kelvora::hospital {

/// A treatment chair for one role.
class S_chair : public S_baseSecondaryEntrance {
public:
    static constexpr const char* TAG = "S_chair";

    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;

    /// Whether somebody sits in it.
    bool _isRole = false;

protected:
    /// The role sits on the point `seat`, turned by `lean` degrees.
    S_chair(const Params& params, Vec2 seat, double lean);

private:
    /// Returns the role's position in the chair.
    Vec2 seatRole(Role& role);

    Vec2 _seat;
    double _lean;
};

} // namespace kelvora::hospital
