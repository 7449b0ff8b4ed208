#pragma once

#include "engine/scene/Sprite.hpp"

namespace kelvora {

/// A picture that gives way under a finger, and acts when the finger is lifted on it. A finger that slides off, or
/// comes by while dragging something, does nothing.
class ScreenButton : public engine::Sprite {
public:
    ScreenButton(std::string_view image, engine::Callback tapped);

    engine::BeganSign onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// While it is set, the button is blocked and takes no touch.
    bool _isTouch = false;

private:
    engine::Callback _tapped;
};

} // namespace kelvora
