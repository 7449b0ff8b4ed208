#pragma once

#include "kelvora/app/vision/node/Stamp.hpp"
#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::vision {

/// The stamp. Let go near the red circle it makes its mark; anywhere else it shakes and jumps home.
class Seal : public DraggedTool {
public:
    explicit Seal(Stamp& main);

    /// `pos` becomes its resting place.
    void enterAct(Vec2 pos, Callback entered);

protected:
    void onPickUp() override { _main.controlSealGuide(true); }
    void onRelease() override;

private:
    void correctEvent();
    void wrongEvnet();
    void jumpHome();

    Stamp& _main;
    Vec2 _initPos;
};

} // namespace kelvora::vision
