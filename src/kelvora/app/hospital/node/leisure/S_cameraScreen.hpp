#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace kelvora::hospital {

/// The camera's monitor. It shows a part of a wide view, and pans to the next whenever the camera sweeps or the
/// monitor itself is tapped.
class S_cameraScreen : public StaticNode {
public:
    static constexpr const char* TAG = "S_cameraScreen";

    explicit S_cameraScreen(const Params& params);

    void loadOther() override;
    bool onTouchBegan2(const Touch& touch) override;

    void shotMove();
    const Node& shot() const { return *_shot; }

private:
    Ref<Sprite> _shot;
    Action _panAct;
    std::size_t _stop = 0;
};

} // namespace kelvora::hospital
