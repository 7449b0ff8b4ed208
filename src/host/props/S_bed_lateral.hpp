#pragma once

#include "host/life/Movable.hpp"
#include "host/props/StaticNode.hpp"

namespace host {

class Drop;

/// The base of the beds that are seen from the foot end: one role lies in it, turned and made smaller as the view
/// demands, and small things can be put on the mattress. It takes no taps.
class S_bed_lateral : public StaticNode {
public:
    /// At this `_status` the patient sleeps; at any other it is awake.
    static constexpr int kFlat = 1;

    void initData() override;
    Answer staticJudgeNode(Movable& node) override;
    void roleTouchBegan(Role& role) override;
    Rect getInteractiveBox() const override;

    static bool isNodeCanSleep(const Movable& node) { return node.isRole(); }
    /// The shift that brings the role's mouth to `_sleepMouthPos`, as the role is turned now.
    virtual Vec2 getRoleOffset(const Role& role) const;

    Ref<Role> _role;

protected:
    S_bed_lateral(const Params& params, double lyingScale);

    virtual bool isInZone(const Drop& drop) const = 0;
    virtual bool judgeDynamicNode(const Drop& drop) const;
    /// What becomes of a node for which the bed has no place.
    virtual Answer turnAway(Movable&, const Drop&) { return Answer::Refused; }
    /// Where the patient's position belongs.
    virtual Vec2 rolePosition(const Role& role) const;

    /// Fits the patient, if there is one, to the bed as it is now, and wakes it or puts it to sleep.
    void setRolePosAndAngle();

    double _sleepAngle = 0;
    Vec2 _sleepMouthPos;

private:
    Answer dealWithRoleNode(Drop& drop, Role& role);
    /// Turns the role as the bed lies and lets it fall asleep on a flat bed. At the world's build it is also fitted
    /// to the bed.
    void sleepEvnet(Role& role, bool init);
    void initSleepEvnet(Role& role);
    /// What the patient holds falls.
    void partNodeFall(Role& role);
    void stopSleepEvent() { _role = {}; }
    void alignRole(Role& role);

    double _lyingScale;
};

} // namespace host
