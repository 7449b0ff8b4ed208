#pragma once

#include "kelvora/app/vision/node/EyeTest.hpp"
#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::vision {

/// Held by its handle, it probes the point under its lens ten times a second.
class Magnifier : public DraggedTool {
public:
    explicit Magnifier(EyeTest& main);

    void enterAct(Vec2 pos, Callback entered);
    /// Cheers over a find, and keeps still meanwhile.
    void feedBackAct();
    /// Sinks out of the screen for good.
    void finishEvent(Callback gone);

protected:
    void onPickUp() override;
    void onRelease() override;

private:
    EyeTest& _main;
    Action _opneFindShc;
};

} // namespace kelvora::vision
