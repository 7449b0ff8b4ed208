#pragma once

#include "kelvora/app/vision/node/Stamp.hpp"

namespace kelvora::vision {

/// The patient's record, with a photograph and a place for the stamp.
class Papers : public Sprite {
public:
    explicit Papers(Stamp& main);

    void onRender() override;

    void enterAct(Vec2 pos, Callback entered);
    /// The red circle that shows where the stamp belongs.
    void openGuideAct();
    void closeGuideAct();
    /// Whether a stamp let go at this world point is near enough.
    bool judgeSealPoint(Vec2 pos) const;
    /// Shows the mark.
    void correctEvent();
    /// Moves to the middle of the screen.
    void showIncentive(Callback shown);

private:
    Stamp& _main;
    Ref<Sprite> _head;
    Ref<Sprite> _seal;
    Ref<Sprite> _guideNode;
    Action _guideAct;
};

} // namespace kelvora::vision
