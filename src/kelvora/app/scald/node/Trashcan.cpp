/*
 * Plays the can's whole visit as timed actions: it springs up, flaps its lid, catches the swab,
 * shuts and sinks. The swab becomes the can's child for the toss, and its last step before removal
 * shuts the lid. The stage hears back only when the can is down and hidden.
 */
#include "kelvora/app/scald/node/Trashcan.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/scald/node/SpreadDrug.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::scald {

using namespace duredirodoz;

namespace {

constexpr Vec2 kHiddenPos{120, -310};
constexpr double kRisenY = 118;
constexpr double kSlideSeconds = 0.4;

constexpr Vec2 kHingeOnLid{0.03, 0.5};
constexpr Vec2 kHingePos{9, 187};
constexpr double kLidOpen = -75;
constexpr double kLidAjar = -45;
constexpr double kLidSeconds = 0.18;
constexpr double kFlapPause = 1;

constexpr Vec2 kAboveMouth{96, 270};
constexpr Vec2 kInside{90, 90};
constexpr double kTossSeconds = 0.35;
constexpr double kTossHeight = 60;
constexpr double kDropSeconds = 0.25;
/// Turns the slanted swab head down.
constexpr double kTossTurn = 215;
constexpr double kTossScale = 0.7;

// The swab flies in front of everything at 4, then drops to 1, so that the front panel at 2 and
// the lid at 3 cover it as it falls in.
constexpr double kInsideZ = 1;
constexpr double kFrontZ = 2;
constexpr double kLidZ = 3;
constexpr double kFlyingZ = 4;

} // namespace

Trashcan::Trashcan(std::string_view imgName, SpreadDrug& layer) : Sprite(imgName), _main(layer) {}

void Trashcan::onRender() {
    p(kHiddenPos + Vec2{X_OFFSET, 0});
    D::img("scald/spread/trashcan/front.png").to(*this, kFrontZ).p(centre());
    _lid = D::img("scald/spread/trashcan/lid.png").to(*this, kLidZ).anchor(kHingeOnLid).p(kHingePos);
}

void Trashcan::moveIn() {
    soundEffect::playEffect("sfx29803049");
    one(motions::springIn({px(), kRisenY}, kSlideSeconds));
    const Step flap = A::line({A::rotateTo(kLidSeconds, kLidAjar), A::rotateTo(kLidSeconds, kLidOpen)});
    // Two flaps of 0.36 s and a pause of 1 s make a round of 1.72 s, which repeats until it is
    // stopped.
    _lid->line({A::delay(kSlideSeconds), A::cycle({flap, flap, A::delay(kFlapPause)})});
}

void Trashcan::placeToTrashcanAct(Node& swab) {
    // The flapping has no end of its own and would go on turning the lid against the moves below.
    _lid->stopAllActions();
    _lid->one(A::rotateTo(kLidSeconds, kLidOpen));
    // Both points of the flight are in the can's space, so the swab has to change parent before it
    // jumps.
    Tool::resetParent(swab, *this, kFlyingZ);
    swab.line({A::union_({A::jumpTo(kTossSeconds, kAboveMouth, kTossHeight), A::rotateBy(kTossSeconds, kTossTurn),
                          A::scaleTo(kTossSeconds, kTossScale)}),
               A::fn([&swab] { swab.z(kInsideZ); }), A::easing(A::sineIn, A::moveTo(kDropSeconds, kInside)),
               A::fn([this] { shutAndLeave(); }), A::remove()});
}

void Trashcan::shutAndLeave() {
    soundEffect::playEffect("sfx26100003");
    _lid->one(A::easing(A::sineIn, A::rotateTo(kLidSeconds, 0)));
    actionFn::slowAction(*this, {}, 0.5, [this] {
        line({A::easing(A::backIn, A::moveTo(kSlideSeconds, {px(), kHiddenPos.y})), A::hide(),
              A::fn([this] { _main.startBindUp(); })});
    });
}

} // namespace kelvora::scald
