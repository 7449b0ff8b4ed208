#pragma once

#include "kelvora/app/atm/node/Atm.hpp"
#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::atm {

class BillHolder;

/// A bill. Under a finger it lies on the stage; let go, it jumps back into its holder; accepted, it stays locked.
class Money : public DraggedTool {
public:
    enum class Target { Wallet = 1, CashOut = 2 };

    static constexpr double kHopSeconds = 0.2;

    /// `initRotate` is the angle at which it rests in its holder.
    Money(Atm& main, BillHolder& holder, Target interactiveType, double initRotate = 0);

    /// Puts it at its resting place in its holder.
    void restAt(Vec2 pos, double depth);
    /// Grows out of the cash slot after the delay, and only then takes touches.
    void enter(double delayTime);
    /// Jumps to its resting place. A finger that still holds it loses it.
    void backPos(const Callback& callback = {});
    /// Goes under another parent where it is, at its true size even if that parent is in the middle of a squash.
    void passTo(Node& parent, double depth);

    /// A jump to a place in its parent, half-way through which it slips behind what is in front of that depth.
    Step hopInto(Vec2 pos, double angle, double depth, double seconds = kHopSeconds);
    void guideAct();

    /// From the pick-up until it is back in its place.
    bool isTaken() const { return _isTouch; }

protected:
    void onPickUp() override;
    void onDrag() override;
    void onRelease() override { backPos(); }

private:
    bool interactiveEvent(Callback successFn);

    Atm& _main;
    /// Its holder: the cash slot or the hand.
    Ref<BillHolder> _parent;
    const Target _interactiveType;
    const double _initRotate;
    Vec2 _initPos;
    double _initZ = 0;
    /// Set when a finger takes it, and cleared only when it has jumped back.
    bool _isTouch = false;
    Pulse _pulse;
    Action _backAct;
};

} // namespace kelvora::atm
