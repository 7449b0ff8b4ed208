#pragma once

#include "kelvora/app/fracture/node/Instrument.hpp"

namespace kelvora::fracture {

/// The roll. Each time it is brought across the arm, up or down, it lays one more turn; it ends below the arm, hanging
/// by its tail.
class Bandage : public Instrument {
public:
    static constexpr int kTurns = 6;

    /// The turns are laid on `dressing`, about the middle of the forearm. The roll shares the space of `dressing`.
    Bandage(engine::Node& dressing, engine::Vec2 forearm, engine::Callback wound);

    void update(double seconds) override;
    void showGoal(engine::Node& hints) const override;

    int turns() const { return _turns; }
    /// Marks where the tail is to be cut, and returns that place.
    engine::Vec2 markCut();
    /// The tail springs back, and the roll is gone.
    void cut();

protected:
    engine::Vec2 goal() const override;
    void onDrag() override;
    void onRelease() override;
    void onArrive() override;

private:
    /// 1 while the next turn runs upwards, -1 while it runs downwards.
    int heading() const { return _turns % 2 == 0 ? 1 : -1; }
    double nextTurnX() const;
    bool hasCrossed() const;
    void layTurn();

    engine::Node& _dressing;
    engine::Vec2 _forearm;
    engine::Callback _wound;
    /// From the end of the last turn to the roll.
    engine::Ref<engine::Node> _tail;
    engine::Ref<engine::Node> _cutLine;
    int _turns = 0;
};

} // namespace kelvora::fracture
