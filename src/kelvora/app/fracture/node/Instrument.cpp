/*
 * Judges where a dragged tool is against its goal and either has it arrive or sends it home. Both
 * `onDrag` and `onRelease` end in `arrive`, which locks the tool before the subclass reacts in
 * `onArrive`.
 */
#include "kelvora/app/fracture/node/Instrument.hpp"

#include "duredirodoz/Sound.hpp"
#include "kelvora/app/fracture/CommonGuide.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::fracture {

using namespace duredirodoz;

namespace {

constexpr double kCatchShare = 0.4;
constexpr double kAppearSeconds = 0.35;
constexpr double kSettleSeconds = 0.15;

} // namespace

Instrument::Instrument(std::string_view image, Vec2 reach)
    : DraggedTool(image, {.idleBeat = beats::kSwell, .pickUpSound = "sfx29805002"}), _reach(reach) {
    lock();
}

void Instrument::showGoal(Node& hints) const {
    FractureCommonGuide::light(hints, goalPoint());
}

void Instrument::appear(Vec2 home, double delay) {
    _home = home;
    p(home).scale(0);
    returnHome(A::line({A::delay(delay), A::fn([] { soundEffect::playEffect("sfx29805001"); }),
                        A::easing(A::backOut, A::scaleTo(kAppearSeconds, 1))}));
}

void Instrument::onDrag() {
    // Stricter than on release: with a reach of 90 across, it is caught in mid-drag only within
    // 36.
    if (isNearGoal(kCatchShare)) arrive();
}

void Instrument::onRelease() {
    if (isNearGoal()) return arrive();
    soundEffect::playEffect("sfx29805003");
    returnHome(motions::springIn(_home));
}

bool Instrument::isNearGoal(double share) const {
    const Vec2 off = point() - goal();
    // An ellipse, not a box: with a reach of 90 by 60, an offset of 54 and 48 gives 0.6 and 0.8,
    // together exactly 1, and still counts.
    return std::hypot(off.x / _reach.x, off.y / _reach.y) <= share;
}

void Instrument::arrive() {
    lock();
    onArrive();
}

Step Instrument::settle() const {
    return A::union_(
        {motions::glideTo(kSettleSeconds, goal()), A::rotateTo(kSettleSeconds, 0), A::scaleTo(kSettleSeconds, 1)});
}

} // namespace kelvora::fracture
