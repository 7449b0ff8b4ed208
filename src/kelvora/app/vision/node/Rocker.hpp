#pragma once

#include "engine/audio/Sound.hpp"
#include "kelvora/app/vision/config/Config.hpp"
#include "kelvora/app/vision/node/Optometry.hpp"

namespace kelvora::vision {

/// The joystick. While it is held it sends its stage a steering step at a steady rate; left alone, it shows by itself
/// how it is moved.
class Rocker : public Sprite {
public:
    static constexpr const char* TAG = "Rocker";
    /// Where it and its base stand, on the 960 x 540 core of the screen.
    static constexpr double kX = 468.9;

    explicit Rocker(Optometry& main);

    void onRender() override;

    BeganSign onTouchBegan(const Touch& touch) override;
    MovedSign onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    /// Begins the wait for the hint afresh; nothing while the joystick is held.
    void rockerGuide();
    void stopRockerGuide();

    /// Swings back to rest, and takes a finger again only then.
    void revocerRocker();
    void stopRevocer();

    bool canTouch() const { return _canTouch; }

private:
    enum class Direction { Left, Right };

    void setPose(const RockerPose& pose);
    void steer();
    void playMoveSound(Direction direction);
    void showFinger();
    void playGuide();

    static constexpr double _limitRot = 30;
    static constexpr double _radius = 100;
    /// Points per step at full deflection.
    static constexpr double _focusSpeed = 3.5;

    Optometry& _main;
    Ref<Sprite> _shaft;
    Ref<Sprite> _ball;
    Ref<Sprite> _finger;
    bool _canTouch = true;
    bool _isTouch = false;
    Vec2 _centerPos;
    /// The deflection; absent until the finger has moved.
    std::optional<Vec2> _offset;
    std::optional<Direction> _rockerDir;
    Sound _rokerL;
    Sound _rokerR;
    Action _focusTimer;
    Action _revocerAct;
    Action _rockerGuide;
    Action _setGuide;
};

} // namespace kelvora::vision
