#include "kelvora/com/BaseSecondButtonLayer.hpp"

#include "duredirodoz/V.hpp"
#include "duredirodoz/tool/Placement.hpp"
#include "kelvora/com/BaseSecondLayer.hpp"
#include "kelvora/com/ScreenButton.hpp"

namespace kelvora {
namespace {

/// From the top left corner of the screen to the middle of the back control.
constexpr double kBackInset = 44;

} // namespace

BaseSecondButtonLayer::BaseSecondButtonLayer(BaseSecondLayer& main)
    : CurtainLayer(*main.getScene(), main.startsBehindCurtain()), _main(main) {
    Sprite& back = make<ScreenButton>("common/button/back.png", [this] { onBackButton(); }).to(*this);
    zv::si::Tool::registerButton(back.p(kBackInset, V.h - kBackInset));
}

void BaseSecondButtonLayer::onBackButton() {
    if (!_main->isEnding()) _main->backHospital(false);
}

} // namespace kelvora
