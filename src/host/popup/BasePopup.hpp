#pragma once

#include "engine/scene/Sprite.hpp"
#include "host/life/Params.hpp"

namespace host {

/// A framed picture over a dimmed screen. It keeps every finger from what lies behind it, and is closed by its button
/// or by a tap beside the frame.
class BasePopup : public Node {
public:
    void onRender() override;
    BeganSign onTouchBegan(const Touch& touch) override;

    /// Dims the screen and shows the frame.
    void enter();
    /// Closes it on the child's behalf, unless it is busy.
    void dismiss();
    /// With `noIcon` the scene is told to stay as it is under a popup, because something else follows.
    virtual void quit(bool noIcon = false);

    /// For the scene that opened it: the closing begins, and it has ended.
    std::function<void(bool noIcon)> onClosing;
    std::function<void(bool noIcon)> onClosed;

    /// The popup that this one was opened over, if any; one of `_type` 1 keeps the screen controls hidden while it
    /// stays. Nothing in the hospital opens one popup over another yet, so both stay empty there.
    Ref<BasePopup> _gamePopup;
    int _type = 0;
    /// Opened from `_gamePopup`: the world stays shut when this one closes.
    bool _fromGamePop = false;

protected:
    explicit BasePopup(std::string frameName) : _frameName(std::move(frameName)) {}

    /// Makes `_frame`; by default in the middle of the screen.
    virtual void loadDisplay();
    /// By default the frame springs up.
    virtual void presentFrame();
    /// All that the popup shows, on the screen.
    virtual Rect panelBox() const { return _frame->worldBox(); }
    virtual void playPopupSnd(bool isEnd);
    virtual void startQuit() {}
    /// The frame is about to go.
    virtual void afterQuit() {}

    static constexpr double kFrameDepth = 10;

    const std::string _frameName;
    Ref<Sprite> _frame;
    /// While it is set, the popup takes no more taps.
    bool _isTouch = false;
    bool _isQuit = false;

    Ref<Node> _mask;
    /// How far the mask dims the screen.
    const double _maskOpa = 150;
    Ref<Sprite> _button;

private:
    void loadButton();

    /// Runs while the second half of a double tap would close the popup again.
    Action _arriving;
};

} // namespace host
