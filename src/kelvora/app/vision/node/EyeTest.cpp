/*
 * Connects the picture, the magnifier and the thought bubble, which report to this stage rather
 * than to each other. A probe goes from the magnifier to the picture together with the animal now
 * asked for; a find comes back through correctEvent(), and a copy of the animal flies to the
 * bubble, which then moves on. The last demand leads to finishEvent() and the next stage.
 */
#include "kelvora/app/vision/node/EyeTest.hpp"

#include "duredirodoz/A.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"
#include "host/roles/Role.hpp"
#include "kelvora/app/vision/node/DemandBox.hpp"
#include "kelvora/app/vision/node/Frame.hpp"
#include "kelvora/app/vision/node/Magnifier.hpp"

namespace kelvora::vision {
namespace {

constexpr double kMagnifierX = 570;
/// The copy waits while the animal pulses in the picture.
constexpr double kFlightDelay = 0.8;
constexpr double kFlightSeconds = 1;
constexpr double kTrailSeconds = 1.2;

} // namespace

void EyeTest::onRender() {
    U::loadBg("vision/test/bg/1.png").to(*this);
    _frame = make<Frame>(*this).to(*this);
    // Picture and magnifier start out of their places, and the bubble at scale 0, for gameStart()
    // to bring them in.
    _frame->anchor(0.5, 0).p(-250, 20);
    _role = _main.createRole(*this, {750 + X_OFFSET, -45}).scale(1.3);
    _magnifier = make<Magnifier>(*this).to(*this, 9);
    _magnifier->anchor(0.39, 0.6).p(kMagnifierX + X_OFFSET, -200);
    _demandBox = make<DemandBox>(*this).to(*this);
    _demandBox->anchor(0.29, 0.06).p(_role->px() + 55, _role->worldBox().h - 30).scale(0);
}

void EyeTest::gameStart() {
    // Each entrance waits for the one before, and touches are bound last, so nothing can be probed
    // before there is a demand.
    _frame->enterAct({340 + X_OFFSET, 20}, [this] {
        _magnifier->enterAct({kMagnifierX + X_OFFSET, 130}, [this] {
            _demandBox->enterAct([this] {
                bindTouch();
                _magnifier->openGuideAct();
            });
        });
    });
}

void EyeTest::findAnimalEvnet(Vec2 pos) {
    if (!_findLock) _frame->findAnimalEvnet(_demandBox->getNowDemand(), pos);
}

void EyeTest::correctEvent(int demand, Vec2 pos) {
    _findLock = true;
    Sprite& copy = D::img(DemandBox::pictureOf(demand)).to(*this, 8).p(pos).scale(0.2).hide();
    _magnifier->feedBackAct();
    // Read once, so copy and trail head for the same point even though the bubble goes on
    // floating.
    const Vec2 target = _demandBox->getDemandWorldPos();
    // The copy appears at 0.8 s and lands at 1.8 s. Probes are let through again from then on,
    // while the bubble still shows its tick.
    copy.line({A::delay(kFlightDelay), A::show(), A::fn([=, this] { loadTrail(pos, target); }),
               A::easing(A::sineOut, A::union_({A::moveTo(kFlightSeconds, target), A::scaleTo(kFlightSeconds, 1)})),
               A::hide(), A::fn([this] {
                   _findLock = false;
                   _demandBox->nextDemand();
               }),
               A::remove()});
}

void EyeTest::loadTrail(Vec2 from, Vec2 target) {
    Node& trail = Tool::createParticle("star_trail", *this).z(1).p(from);
    // Takes 0.2 s longer than the copy, so the trail lags behind it.
    trail.line({A::easing(A::sineOut, A::moveTo(kTrailSeconds, target)), A::remove()});
}

void EyeTest::finishEvent() {
    // Never released again: no demand is left for a probe to match.
    _findLock = true;
    _magnifier->finishEvent([this] { gameOver(); });
}

} // namespace kelvora::vision
