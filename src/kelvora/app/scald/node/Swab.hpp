#pragma once

#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::scald {

class SpreadDrug;

/// The big swab, which rubs the ointment on the fingers and ends in the trash can.
class Swab : public DraggedTool {
public:
    explicit Swab(SpreadDrug& main);

    void onRender() override;

    void enter(engine::Vec2 pos, engine::Callback entered = {});
    /// Where it rubs, in the world.
    engine::Vec2 tip() const { return _brush->worldpoint(); }

protected:
    void onDrag() override;
    void onRelease() override;

private:
    SpreadDrug& _main;
    engine::Ref<engine::Node> _brush;
    engine::Ref<engine::Node> _particle;
};

} // namespace kelvora::scald
