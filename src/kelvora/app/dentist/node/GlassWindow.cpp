/*
 * Shows a popup picture whose lens clips a ToothCavity, and runs its opening and closing
 * animations. onRender makes the cavity, so toothCavity() may be used only after it has run, and
 * the view starts on the first tooth.
 */
#include "kelvora/app/dentist/node/GlassWindow.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Sound.hpp"
#include "kelvora/app/dentist/layer/MainLayer.hpp"

namespace kelvora::dentist {
namespace {

constexpr double kOpenScale = 1.3;

} // namespace

GlassWindow::GlassWindow(MainLayer& layer) : Chained("dentist/popup/1.png"), _layer(layer) {}

void GlassWindow::onRender() {
    D::img("dentist/popup/2.png").to(*this, -1).p(496.5, -36.2);
    auto lens = D::img("dentist/popup/clip.png");
    lens->p(centre());
    ClippingNode& clip = make<ClippingNode>(std::move(lens)).to(*this, -1);
    clip.bindTouch();
    _toothCavity = make<ToothCavity>(*_layer).to(clip, 10);
    _toothCavity->showToothView(1);
}

void GlassWindow::enter(Callback callback, bool direct) {
    _layer->createMask();
    if (direct) {
        scale(kOpenScale);
        return;
    }
    soundEffect::playEffect("sfx29803067");
    // Touches are bound once the window stands at full size, just before the callback, so the
    // callback finds it ready for use.
    line({A::easing(A::backOut, A::scaleTo(0.5, kOpenScale)), A::fn([this] { bindTouch(); }),
          A::fn(std::move(callback))});
}

void GlassWindow::quit(Callback callback) {
    soundEffect::playEffect("sfx29803084");
    line({A::easing(A::backIn, A::scaleTo(0.3, 0)), A::fn(std::move(callback)), A::remove()});
}

} // namespace kelvora::dentist
