/*
 * Lays a zigzag of slanted turns over the forearm while the roll is carried back and forth across
 * it. `_turns` drives everything: its parity gives the direction, its value the column, and both
 * move on when a turn is laid. `layTurn` also makes the spot just reached the new home, so the
 * roll springs back there. After the last turn the roll arrives and reports, and then `markCut`
 * must come before `cut`.
 */
#include "kelvora/app/fracture/node/Bandage.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Sound.hpp"
#include "kelvora/app/fracture/CommonAction.hpp"
#include "kelvora/app/fracture/CommonGuide.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::fracture {

using namespace duredirodoz;

namespace {

constexpr double kTurnGap = 55;
constexpr double kTurnSlant = 6;
constexpr double kTurnSeconds = 0.15;
constexpr double kTailZ = 1;

// From the middle of the forearm
/// A turn is laid once the roll is this far beyond the middle, anywhere along the arm.
constexpr double kCrossed = 45;
constexpr double kTailRoot = 66;
constexpr double kRestAbove = 112;
constexpr double kRestBelow = 172;
constexpr double kCutBelow = 106;

constexpr Vec2 kReach{90, 60};
constexpr double kGoneSeconds = 0.3;

} // namespace

Bandage::Bandage(Node& dressing, Vec2 forearm, Callback wound)
    : Instrument("fracture/bandage/roll.png", kReach), _dressing(dressing), _forearm(forearm),
      _wound(std::move(wound)) {}

// Columns are centred on the forearm: turn 0 lies at 2.5 gaps to the left, -137.5, and turn 5 at
// +137.5.
double Bandage::nextTurnX() const {
    return _forearm.x + (_turns - (kTurns - 1) / 2.0) * kTurnGap;
}

Vec2 Bandage::goal() const {
    return {nextTurnX(), _forearm.y + (heading() > 0 ? kRestAbove : -kRestBelow)};
}

void Bandage::showGoal(Node& hints) const {
    Instrument::showGoal(hints);
    FractureCommonGuide::arrow(hints, parent()->toWorld({nextTurnX(), _home.y}), goalPoint());
}

bool Bandage::hasCrossed() const {
    return (py() - _forearm.y) * heading() >= kCrossed;
}

// Replaces the base catch, so nearness to the goal plays no part here. Laying a turn flips the
// heading, so the roll must come back over the arm before this passes again.
void Bandage::onDrag() {
    if (!hasCrossed()) return;
    layTurn();
    if (_turns == kTurns) arrive();
}

void Bandage::onRelease() {
    // Resting between two turns is no miss, and a roll that was only put down across the arm has crossed it too.
    onDrag();
    // No arrival can come of this: the first goal is 112 above the arm with a reach of 60, so
    // anything near it is at least 52 up and has crossed at 45.
    if (_turns == 0) return Instrument::onRelease();
    if (_turns < kTurns) returnHome(motions::springIn(_home));
}

void Bandage::onArrive() {
    line({motions::springIn(_home), A::fn(_wound)});
}

void Bandage::layTurn() {
    const bool upwards = heading() > 0;
    soundEffect::playEffect(upwards ? "sfx29805010" : "sfx29805011");
    FractureCommonAct::cottonBreath(*this);

    Node& turn = D::img("fracture/bandage/turn.png").to(_dressing).anchor(0.5, upwards ? 0 : 1);
    // Signed, so one formula serves both directions: the anchored edge lies where the stroke
    // starts, and the sine shifts it sideways so that the middle of the slanted turn falls on the
    // column.
    const double halfLength = turn.ch() / 2 * heading();
    turn.p(nextTurnX() - halfLength * std::sin(radians(kTurnSlant * heading())), _forearm.y - halfLength);
    turn.rotate(kTurnSlant * heading()).scaleY(0.5).one(A::easing(A::sineOut, A::scaleTo(kTurnSeconds, 1)));

    if (!_tail) _tail = D::img("fracture/bandage/tail.png").to(_dressing, kTailZ).anchor(0.5, 0);
    _tail->p(nextTurnX(), _forearm.y + kTailRoot * heading());
    // Taken before the count goes up, while `goal` still means the end of this turn. Afterwards it
    // would be the far side of the arm.
    _home = goal();
    ++_turns;
    setUpdating(true);
}

void Bandage::update(double) {
    // The tail is anchored at its root on the arm, so turning it towards the roll and scaling by
    // distance over its own height makes it end at the roll: twice the height away gives 2.
    _tail->rotate(90 - PT::quadAngle(point(), _tail->point()));
    _tail->scaleY(PT::distance(point(), _tail->point()) / _tail->ch());
}

Vec2 Bandage::markCut() {
    _cutLine = D::img("fracture/bandage/cutline.png").to(_dressing, kTailZ).p(_home.x, _forearm.y - kCutBelow);
    _cutLine->cycle({A::fadeTo(0.4, 120), A::fadeIn(0.4)});
    return _cutLine->point();
}

void Bandage::cut() {
    // Comes first, since `update` would set the tail's length anew and undo the shrinking.
    setUpdating(false);
    _cutLine.remove();
    _tail->line({A::scaleTo(kTurnSeconds, 1, 0), A::remove()});
    line({A::jumpBy(kGoneSeconds, {90, 0}, 24), A::easing(A::backIn, A::scaleTo(kGoneSeconds, 0)), A::remove()});
}

} // namespace kelvora::fracture
