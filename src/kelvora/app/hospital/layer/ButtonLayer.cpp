/*
 * Places the back control in the top left corner, and opens a curtain that is still closed once
 * the scene's entering transition has finished.
 */
#include "kelvora/app/hospital/layer/ButtonLayer.hpp"

#include "duredirodoz/V.hpp"
#include "kelvora/app/hospital/layer/MainLayer.hpp"

namespace kelvora::hospital {

ButtonLayer::ButtonLayer(Scene& scene, bool closed) : CurtainLayer(scene, closed) {
    _backBtn = make<ScreenButton>("common/button/lift.png", [] { mainLayer().goBack(); }).to(*this);
    _backBtn->p(kBackInset, V.h - kBackInset);
}

void ButtonLayer::onEnterTransitionFinish() {
    if (!isCurtainOpen()) openCurtain();
}

} // namespace kelvora::hospital
