#pragma once

#include "engine/scene/Sprite.hpp"
#include "kelvora/com/play/Pulse.hpp"

namespace kelvora::vision {

/// One of the ten animals in the picture.
class Animal : public engine::Sprite {
public:
    explicit Animal(int index);

    /// "Not me."
    void shake();
    /// "Here I am."
    void hint() { _correctGuideAct.play(); }
    /// Cheers, and leaves the picture.
    void leave();

    const int _index;

private:
    engine::Action _lockShacking;
    Pulse _correctGuideAct{*this, beats::kDip};
};

} // namespace kelvora::vision
