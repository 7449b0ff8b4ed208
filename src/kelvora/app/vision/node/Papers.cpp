/*
 * Holds the sheet's pictures and answers for its geometry: the hidden mark and the pulsing guide
 * sit on one point, so the place that is shown is also the place that is tested. The longer moves
 * take a callback and call it on arrival, which lets the stage chain its steps.
 */
#include "kelvora/app/vision/node/Papers.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/Tool.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::vision {
namespace {

constexpr Vec2 kMark{270, 140};
constexpr double kReach = 100;

} // namespace

Papers::Papers(Stamp& main) : Sprite("vision/stamp/papers/1.png"), _main(main) {}

void Papers::onRender() {
    D::img("vision/stamp/papers/3.png").to(*this, -99).p(101.5, 346).scale(1.1);
    _head = _main.createHead().to(*this, -1).anchor(0.5, 0).p(99, 280);
    _seal = D::img("vision/stamp/papers/2.png").to(*this).p(kMark).hide();
    _guideNode = D::img("vision/stamp/papers/4.png").to(*this).p(kMark).hide().opacity(0);
}

void Papers::enterAct(Vec2 pos, Callback entered) {
    soundEffect::playEffect("sfx29803031");
    line({motions::slideIn(pos), A::fn(std::move(entered))});
}

void Papers::openGuideAct() {
    // The handle check keeps a repeated call from stacking a second pulse on a running one.
    if (!_guideAct) _guideAct = _guideNode->show().cycle({A::fadeTo(1, 255), A::fadeTo(1, 50)});
}

void Papers::closeGuideAct() {
    _guideAct.stop();
    // The pulse is stopped first, or it would go on driving the opacity against this fade.
    _guideNode->line({A::fadeOut(0.1), A::hide()});
}

bool Papers::judgeSealPoint(Vec2 pos) const {
    // The comparison is strict: 99 away passes, exactly 100 does not.
    return PT::distance(pos, toWorld(kMark)) < kReach;
}

void Papers::correctEvent() {
    _seal->show();
    _guideNode.remove();
    soundEffect::playEffect("sfx29803032");
    for (const double angle : {0, 55}) Tool::createParticle("bengdai2", *_seal).p(50, 50).scale(1.5).rotate(angle);
}

void Papers::showIncentive(Callback shown) {
    line({A::easing(A::sineIn, A::moveTo(0.2, {V.cw, V.ch})), A::fn(std::move(shown))});
}

} // namespace kelvora::vision
