#pragma once

#include "duredirodoz/tool/Placement.hpp"
#include "engine/scene/Sprite.hpp"
#include "kelvora/com/play/Pulse.hpp"

namespace kelvora {

/// A tool that one finger drags. The finger holds it at its grip, the whole of it stays on the screen, and while it is
/// locked it refuses new fingers and ignores the one that holds it. A tool says what it does in the three hooks.
class DraggedTool : public engine::Sprite {
public:
    struct Traits {
        /// The point that comes under the finger, as a fraction of the tool's size.
        engine::Vec2 grip{0.5, 0.5};
        Beat idleBeat = beats::kDip;
        /// The sound of the pick-up bounce; without one the tool does not bounce.
        std::string pickUpSound{};
    };

    /// It takes touches from now on; `lock` it if it must come in first.
    DraggedTool(std::string_view image, Traits traits);

    bool isLocked() const { return _touchLock; }
    bool isHeld() const { return _isTouch; }
    /// Where a finger would hold it now, in the world.
    engine::Vec2 gripPoint() const;

    /// Also stops the idle pulse.
    void lock();
    void unlock() { _touchLock = false; }
    /// Ends the touch that holds it, without a release.
    void dropFinger();
    /// Locks it and lets go of the finger that holds it, as for a tool that is sent away.
    void lockAndLetGo() {
        lock();
        dropFinger();
    }

    /// Starts the idle pulse, unless it runs or the tool is locked.
    void openGuideAct();
    void stopGuideAct() { _guideAct.stop(); }

    /// Takes the tool back by `way`, locked meanwhile, and lets it pulse again.
    void returnHome(engine::Step way);

    /// Works out where the grip may go from the tool's present box. It has been done for the picture as it is drawn;
    /// call it again after sizing, scaling or turning the tool.
    void setBoundary();
    engine::Vec2 limitPos(engine::Vec2 world) const;
    /// Brings the grip as near to the world point as the screen allows. A tool with other rules overrides it.
    virtual void movePos(engine::Vec2 world);

    engine::BeganSign onTouchBegan(const engine::Touch& touch) override;
    engine::MovedSign onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// Before the tool comes to the finger.
    virtual void onPickUp() {}
    /// Brings it to a finger that has just come down.
    virtual void grab(engine::Vec2 world) { movePos(world); }
    /// After it has followed the finger. A tool that locks itself here lets the finger go.
    virtual void onDrag() {}
    virtual void onRelease() { openGuideAct(); }

private:
    void clickFeedback();

    Traits _traits;
    duredirodoz::Tool::Boundary _boundary;
    Pulse _guideAct;
    Pulse _clickAct;
    bool _touchLock = false;
    bool _isTouch = false;
};

} // namespace kelvora
