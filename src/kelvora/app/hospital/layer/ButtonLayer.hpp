#pragma once

#include "kelvora/com/CurtainLayer.hpp"
#include "kelvora/com/ScreenButton.hpp"

namespace kelvora::hospital {

/// The hospital's screen controls, and its curtain. There is nothing to go back to from here, so the back control
/// leads to the lift.
class ButtonLayer : public CurtainLayer {
public:
    /// A closed curtain opens as soon as the scene runs.
    ButtonLayer(engine::Scene& scene, bool closed);

    void onEnterTransitionFinish() override;

    /// The controls only: the curtain may have to close while they are hidden.
    void show() { _backBtn->show(); }
    void hide() { _backBtn->hide(); }

    /// Blocked while a popup is open; the popup lets it go at the end of its closing.
    engine::Ref<ScreenButton> _backBtn;
};

} // namespace kelvora::hospital
