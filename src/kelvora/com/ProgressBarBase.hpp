#pragma once

#include "engine/scene/ProgressBar.hpp"
#include "engine/scene/Sprite.hpp"

namespace kelvora {

/// A bar that counts down or up over a total time, by itself or moved by the game.
class ProgressBarBase : public engine::Sprite {
public:
    static constexpr const char* TAG = "progressbar";
    static constexpr double kFrame = 1.0 / 60;

    struct Params {
        std::string barImgName;
        /// The frame under the bar and over it; either may be left out.
        std::string bottomImgName{};
        std::string topImgName{};
        /// A clock that rides on the bar's level.
        bool clockFlag = false;
        std::string clockImgName{};
        /// The node that gets the red warning.
        engine::Ref<engine::Node> main{};
        /// Counts up and fills, rather than down.
        bool add = false;
        bool isRedMask = false;
        /// Horizontal, rather than upright.
        bool direction = false;
        std::optional<int> id{};
    };

    explicit ProgressBarBase(Params params);

    void onRender() override;

    void setTimeBar(double totalSeconds, bool isAuto = false, double interval = kFrame);
    /// Runs in real time until it is stopped or finishes.
    void openTimeBar(double interval = kFrame);
    void stopTimeBar();

    /// Every change of the time shown goes through here.
    void setPercentageBy(double change = 0);
    /// In equal parts, one a frame, the first of them at once.
    void autoToValue(double target, double seconds);
    void autoByValue(double change, double seconds = 0.5);
    /// The change, cut so that the time shown stays between 0 and 100 seconds.
    double getValue(double change) const;
    void setBarPercentage(double percentage);
    double percentage() const { return _bar->percentage(); }

    void setClockPosition();
    void clockJump();

    void finishAction();
    virtual void finishEvent() {}

    void loadredmask();
    void removeRedMask();

    /// Adds the frozen look, hidden until `iceEffect` shows it.
    void loadIce();
    void iceEffect(bool on);

    void enter(engine::Callback entered = {});
    void exit(engine::Callback gone = {});

    /// When set, it runs in place of `finishEvent`.
    engine::Callback FinishCalbackFn;
    const std::optional<int> _id;

protected:
    double _sumBarTime = 10;
    /// The time left when counting down, the time passed when counting up.
    double _remainBarTime = 10;

private:
    void loadClock();

    const Params _params;
    engine::Ref<engine::ProgressBar> _bar;
    engine::Ref<engine::Sprite> _clock;
    engine::Ref<engine::Sprite> _redMask;
    std::vector<engine::Ref<engine::Sprite>> _ice;
    double _clockPosY = 0;
    engine::Vec2 _clockPos;
    engine::Action _setPos;
    engine::Action _jumpACtion;
};

} // namespace kelvora
