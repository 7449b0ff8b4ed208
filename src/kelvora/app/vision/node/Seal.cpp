/*
 * Runs the stamp from its entrance to its exit. Picking it up opens the guide through the stage,
 * and letting go asks the stage whether the place is right. A hit plays one sequence that reports
 * the mark and then the finish; a miss closes the guide, shakes and returns to the place stored on
 * entry.
 */
#include "kelvora/app/vision/node/Seal.hpp"

#include "duredirodoz/ActionFn.hpp"
#include "duredirodoz/PT.hpp"
#include "duredirodoz/Sound.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::vision {
namespace {

constexpr double kJumpHeight = 30;
constexpr double kHomeSecondsPerPoint = 0.001;
constexpr double kMostHomeSeconds = 0.4;

/// A jump towards the viewer: the stamp grows until the top of it, and shrinks again.
Step leap(double seconds, Vec2 target, double largest) {
    return A::union_({A::jumpTo(seconds, target, kJumpHeight),
                      A::line({A::scaleTo(seconds / 2, largest), A::scaleTo(seconds / 2, 1)})});
}

} // namespace

Seal::Seal(Stamp& main)
    : DraggedTool("vision/stamp/seal.png", {.grip = {0.5, 0}, .pickUpSound = "sfx29803028"}), _main(main) {}

void Seal::enterAct(Vec2 pos, Callback entered) {
    soundEffect::playEffect("sfx29803026");
    _initPos = pos;
    line({motions::springIn(pos), A::fn(std::move(entered))});
}

void Seal::onRelease() {
    // Locked before the verdict, so it cannot be grabbed in the middle of either sequence.
    lock();
    _main.judgeSealPoint(worldpoint()) ? correctEvent() : wrongEvnet();
}

void Seal::correctEvent() {
    const double x = 385 + X_OFFSET;
    // The mark is reported after the squash, while the stamp still stands on the sheet, and the
    // finish only after it has leapt off the bottom.
    line({leap(0.3, {x, 147 + Y_OFFSET}, 1.2), A::scaleTo(0.1, 1.02, 0.98), A::scaleTo(0.1, 1),
          A::fn([this] { _main.correctEvent(); }), leap(0.4, {x, -300}, 1.6), A::fn([this] { _main.finishEvent(); }),
          A::remove()});
}

void Seal::wrongEvnet() {
    _main.controlSealGuide();
    actionFn::shakeAction(*this, [this] { jumpHome(); });
}

void Seal::jumpHome() {
    // A distance of 250 takes 0.25 seconds; from 400 on the time stays at 0.4.
    const double seconds = std::min(PT::distance(point(), _initPos) * kHomeSecondsPerPoint, kMostHomeSeconds);
    returnHome(A::line({A::jumpTo(seconds, _initPos, kJumpHeight), A::moveBy(0.05, {0, 5}), A::moveBy(0.05, {0, -5})}));
}

} // namespace kelvora::vision
