#pragma once

#include "kelvora/com/StageNode.hpp"

namespace kelvora::vision {

class Papers;
class Seal;

/// The last stage: the child stamps the patient's record.
class Stamp : public StageNode {
public:
    using StageNode::StageNode;

    void onRender() override;
    void gameStart() override;

    // From the stamp

    /// Shows or hides the red circle.
    void controlSealGuide(bool isOpen = false);
    bool judgeSealPoint(Vec2 pos) const;
    /// It has come down on the sheet.
    void correctEvent();
    /// It has gone.
    void finishEvent();

    void gameOver() { _main.finishIncentive(); }
    LayoutEntry& getRoleInfo() const { return _main.getRoleInfo(); }
    Owned<Sprite> createHead() const { return _main.createHead(); }

private:
    Ref<Papers> _papers;
    Ref<Seal> _seal;
};

} // namespace kelvora::vision
