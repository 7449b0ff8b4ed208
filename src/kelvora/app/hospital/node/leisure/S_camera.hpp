#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// A wall camera that sweeps once when tapped, and moves the picture on its screen. With the param `isWork` it has a
/// tap area that is easier to hit than its small mount.
class S_camera : public StaticNode {
public:
    static constexpr const char* TAG = "S_camera";
    /// The values of `_status`.
    enum Status { Sweeping = 1, Still = 2 };

    explicit S_camera(const Params& params);

    void loadOther() override;
    void initData() override;
    bool onTouchBegan2(const Touch& touch) override;

    void startTurn();
    void stopTurn();

private:
    void loadMask();

    Ref<Sprite> _right;
    Ref<Sprite> _left;
    Action _timer;
    const bool _isWork;
    bool _touchLock = false;
};

} // namespace kelvora::hospital
