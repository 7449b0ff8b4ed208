/*
 * Turns two blade sprites and an unseen tip marker into a tool that is dragged by hand and then
 * snips by itself. While it is dragged it keeps asking the stage how far its tip is from the cut
 * line. Once near enough it locks itself and hands over to the stage, which puts it under the roll
 * and calls back to start the snip. When the snip is over it returns to the layer and slides off.
 */
#include "kelvora/app/scald/node/Scissors.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/scald/node/SpreadDrug.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::scald {

using namespace duredirodoz;

namespace {

constexpr Size kSize{200, 220};
constexpr Vec2 kBladeAnchor{0.56, 0.36};
constexpr Vec2 kBlade1Pos{120, 70};
constexpr Vec2 kBlade2Pos{100, 70};
constexpr Vec2 kTipPos{100, 190};

constexpr double kEnterSeconds = 0.5;
constexpr double kSnipReach = 30;
constexpr double kOpenAngle = 15;
constexpr double kBackedOffY = -60;
constexpr double kStrokeSeconds = 0.2;
constexpr double kBackOffSeconds = 0.15;
constexpr double kOffScreen = 200;
constexpr double kQuitSeconds = 0.4;

} // namespace

Scissors::Scissors(SpreadDrug& main, Node& layer)
    : DraggedTool({}, {.idleBeat = beats::kSwell}), _main(main), _layer(layer) {}

void Scissors::onRender() {
    contentSize(kSize);
    setBoundary();
    _body1 = D::img("scald/spread/scissors/1.png").to(*this).anchor(kBladeAnchor).p(kBlade1Pos);
    _body2 = D::img("scald/spread/scissors/2.png").to(*this).anchor(kBladeAnchor).p(kBlade2Pos);
    _helpNode = D::img("common/help.png").to(*this).p(kTipPos).hide();
    lock();
}

void Scissors::enter(Vec2 pos, double rotation) {
    rotate(rotation).show();
    returnHome(motions::springIn(pos, kEnterSeconds));
}

void Scissors::onPickUp() {
    soundEffect::playEffect("sfx29802010");
}

// A distance of exactly 30 already counts as reached. The lock comes first, so that further
// dragging cannot start a second snip.
void Scissors::onDrag() {
    if (_main.scissorsJudge(tip()) > kSnipReach) return;
    lock();
    _main.croppinEvnet();
}

// `x` and the heights are in the roll's space, so the scissors must already be its child. The
// blades open while backing to -60 and close over the same 0.2 s as the stroke to 0, so `cut` runs
// just as they meet.
void Scissors::croppinAct(double x, Callback cut) {
    soundEffect::playEffect("sfx29802015");
    rotate(0);
    turnBlades(kOpenAngle);
    line({A::moveTo(kStrokeSeconds, {x, kBackedOffY}), A::fn([this] {
              z(0);
              turnBlades(0);
          }),
          A::moveTo(kStrokeSeconds, {x, 0}), A::fn(std::move(cut)), A::moveTo(kBackOffSeconds, {x, kBackedOffY}),
          A::fn([this] { quit(); })});
}

void Scissors::turnBlades(double angle) {
    _body1->one(A::rotateTo(kStrokeSeconds, -angle));
    _body2->one(A::rotateTo(kStrokeSeconds, angle));
}

void Scissors::quit() {
    // The target lies in the layer's space, hence the change of parent before the move. The scale
    // of 1 then undoes the one the stage set for the snip.
    Tool::resetParent(*this, _layer, kFrontZ);
    scale(1);
    one(A::moveTo(kQuitSeconds, {V.w + kOffScreen, py()}));
}

} // namespace kelvora::scald
