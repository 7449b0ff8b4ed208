/*
 * Turns holding the magnifier into a steady run of probes, which EyeTest passes on to the picture.
 */
#include "kelvora/app/vision/node/Magnifier.hpp"

#include "duredirodoz/Sound.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::vision {
namespace {

constexpr double kProbeSeconds = 0.1;

} // namespace

Magnifier::Magnifier(EyeTest& main)
    : DraggedTool("vision/test/magnifier.png", {.grip = {0.9, 0.1}, .pickUpSound = "sfx29803028"}), _main(main) {}

void Magnifier::enterAct(Vec2 pos, Callback entered) {
    soundEffect::playEffect("sfx29803026");
    line({motions::springIn(pos), A::fn(std::move(entered))});
}

void Magnifier::onPickUp() {
    // The first probe comes after 0.1 s. worldpoint() lies under the lens because EyeTest anchors
    // the magnifier there.
    _opneFindShc.replace(cycle({A::delay(kProbeSeconds), A::fn([this] { _main.findAnimalEvnet(worldpoint()); })}));
}

void Magnifier::onRelease() {
    _opneFindShc.stop();
    openGuideAct();
}

void Magnifier::feedBackAct() {
    lock();
    // Locked for 0.8 s, as long as the found animal's copy waits before its flight.
    line({A::cycle({A::scaleTo(0.2, 0.9), A::scaleTo(0.2, 1)}, 2), A::fn([this] { unlock(); })});
}

void Magnifier::finishEvent(Callback gone) {
    lock();
    // `gone` is called 0.9 s after the start, before the magnifier is removed.
    line({A::easing(A::sineIn, A::moveTo(0.4, {px(), -200})), A::delay(0.5), A::fn(std::move(gone)), A::remove()});
}

} // namespace kelvora::vision
