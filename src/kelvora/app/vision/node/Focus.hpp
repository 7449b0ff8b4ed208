#pragma once

#include "kelvora/app/vision/node/Optometry.hpp"
#include "kelvora/com/play/HeldSound.hpp"

namespace kelvora::vision {

/// The refractometer's focus ring. It locks on when it rests on the target, or is let go there.
class Focus : public Sprite {
public:
    explicit Focus(Optometry& main);

    void onRender() override;

    /// Shows up at a random place at either side, and can be steered a moment later.
    void focusEnter();
    /// One step of the joystick.
    void moveFocus(Vec2 offset);
    /// The joystick has been let go.
    void stopMoveEvnet();

    /// Keeps the point on the refractometer's screen.
    static Vec2& limitPos(Vec2& pos);
    bool checkFocus() const;
    bool canCheck() const { return _canCheck; }
    Vec2 target() const { return _focusHelp->point(); }

private:
    /// One of the three rings that turn.
    struct Ring {
        Ref<Sprite> image;
        double quarterTurn = 90;
        Action _rotateAct{};
        Action _focus{};
    };

    void showLine();
    void startTurning();
    void stopTurning();
    void scaleOuterRings(double factor);
    void successEvent();
    void focusDisappear();

    static constexpr double _checkDis = 30;

    Optometry& _main;
    Ref<Sprite> _focusHelp;
    Ref<Sprite> _line;
    Ref<Sprite> _focus1;
    Ring _focus2;
    Ring _focus3;
    Ring _focus4;
    Ref<Sprite> _tick;
    bool _canCheck = false;
    Action _lineGuide;
    Action _blink;
    Action _actionTime;
    HeldSound _focusEffect{"sfx29803022", HeldSound::Play::Once};
};

} // namespace kelvora::vision
