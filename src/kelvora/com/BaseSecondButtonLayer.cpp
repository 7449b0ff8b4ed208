/*
 * Adds a back button in the upper left corner to the curtain layer and turns a press into a
 * request to the main layer to leave unfinished.
 */
#include "kelvora/com/BaseSecondButtonLayer.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/V.hpp"
#include "duredirodoz/tool/Placement.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"
#include "kelvora/com/ScreenButton.hpp"

namespace kelvora {

BaseSecondButtonLayer::BaseSecondButtonLayer(BaseSecondLayer& main)
    : CurtainLayer(*main.getScene(), main.startsBehindCurtain()), _main(main) {
    _back = make<ScreenButton>("common/button/back.png", [this] { onBackButton(); }).to(*this);
    zv::si::Tool::registerButton(_back->p(kBackInset, V.h - kBackInset));
}

void BaseSecondButtonLayer::putBackControlAway() {
    // Touch is unbound before the shrinking starts, so no press can land on the vanishing button.
    _back->unbindTouch().line({A::easing(A::backIn, A::scaleTo(0.3, 0)), A::hide()});
}

void BaseSecondButtonLayer::onBackButton() {
    if (!_main->isEnding()) _main->backHospital(false);
}

} // namespace kelvora
