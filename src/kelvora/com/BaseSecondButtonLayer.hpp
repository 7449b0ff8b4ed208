#pragma once

#include "kelvora/com/CurtainLayer.hpp"

namespace kelvora {

class BaseSecondLayer;

/// The button layer of every mini-game: the curtain and the way back.
class BaseSecondButtonLayer : public CurtainLayer {
public:
    explicit BaseSecondButtonLayer(BaseSecondLayer& main);

    /// The back key and the back control: leaves without a badge, unless the game is ending anyway.
    void onBackButton();
    /// For the finish, during which it would do nothing.
    void putBackControlAway();

private:
    engine::Ref<BaseSecondLayer> _main;
    engine::Ref<engine::Sprite> _back;
};

} // namespace kelvora
