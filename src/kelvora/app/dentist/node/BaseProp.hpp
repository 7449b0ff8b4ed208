#pragma once

#include "duredirodoz/V.hpp"
#include "kelvora/com/play/DraggedTool.hpp"

namespace kelvora::dentist {

using namespace duredirodoz;

class MainLayer;

/// Base of the dentist's hand tools: one way to come in, to leave and to stay on the screen. The finger holds a tool
/// at a fixed offset from its anchor; the tool stays where it is until the finger moves, and does not bounce or pulse.
class BaseProp : public DraggedTool {
public:
    void enter(Callback callBack = {});
    /// Leaves to the right, calls back and removes itself.
    virtual void quit(Callback callBack = {});

    /// Lets go of the finger that holds it and takes no more touches.
    void turnTouchOff() {
        lockAndLetGo();
        unbindTouch();
    }

    /// Where the tool takes effect, in the world.
    Vec2 workPoint() const { return _helpNode->worldpoint(); }

    /// Goes as near to the finger as the screen's edges and buttons allow the tool's box.
    void movePos(Vec2 world) override;

protected:
    /// `probe` is the working point in the tool's own space; `fromFinger` is where the tool's anchor goes from the
    /// finger.
    BaseProp(MainLayer& layer, std::string_view picture, Vec2 probe, Vec2 fromFinger = {},
             Vec2 enterPos = {800 + X_OFFSET, 150});

    /// A tool stops its effects and sounds here.
    virtual void quitBeforeEvent() {}
    /// The part of the tool, in its own space, that stays on the screen; the whole picture unless a tool says less.
    virtual std::optional<Rect> dragBox() const { return {}; }

    void onPickUp() override { touchEffect(); }
    void grab(Vec2) override {}
    void onRelease() override {}

    static void enterEffect();
    static void quitEffect();
    static void touchEffect();

    const Ref<MainLayer> _layer;
    Ref<Sprite> _helpNode;

private:
    Vec2 _fromFinger;
    Vec2 _enterPos;
};

} // namespace kelvora::dentist
