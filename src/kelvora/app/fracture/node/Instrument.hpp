#pragma once

#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::fracture {

/// Something that the child brings from its home to a goal, both in its parent's space. Let go within reach of the
/// goal, or dragged well into that reach, it has arrived; let go anywhere else, it springs back.
class Instrument : public DraggedTool {
public:
    /// `reach` is how far off the goal it may be, across and up or down. It is locked until it has come in.
    Instrument(std::string_view image, engine::Vec2 reach);

    /// Where the finger should bring it, in the world.
    engine::Vec2 goalPoint() const { return parent()->toWorld(goal()); }
    /// Shows the way while the child holds it.
    virtual void showGoal(engine::Node& hints) const;

    /// Pops up at its home.
    void appear(engine::Vec2 home, double delay = 0);

protected:
    virtual engine::Vec2 goal() const = 0;
    virtual void onArrive() = 0;

    void onDrag() override;
    void onRelease() override;

    /// Whether it is within this share of its reach.
    bool isNearGoal(double share = 1) const;
    /// Takes it out of the child's hand, and has it arrive.
    void arrive();
    /// The last bit of the way, which it goes by itself.
    engine::Step settle() const;

    engine::Vec2 _home;

private:
    engine::Vec2 _reach;
};

} // namespace kelvora::fracture
