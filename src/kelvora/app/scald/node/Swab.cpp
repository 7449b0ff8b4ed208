/*
 * Reports the tip to the stage on each drag, to be rubbed there, and on each release lets the
 * stage see whether the can takes the swab.
 */
#include "kelvora/app/scald/node/Swab.hpp"

#include "duredirodoz/D.hpp"
#include "duredirodoz/Tool.hpp"
#include "kelvora/app/scald/node/SpreadDrug.hpp"
#include "kelvora/com/play/Motions.hpp"

namespace kelvora::scald {

using namespace duredirodoz;

namespace {

constexpr Vec2 kGrip{1, 0};
constexpr Vec2 kTipPos{40, 125};

} // namespace

Swab::Swab(SpreadDrug& main)
    : DraggedTool("scald/spread/swab/1.png", {.grip = kGrip, .idleBeat = beats::kSwell}), _main(main) {}

void Swab::onRender() {
    _brush = D::img("common/drawnode.png").to(*this, -1).p(kTipPos);
    _particle = Tool::createParticle("tutangshanggao", *this).p(kTipPos).z(999);
}

void Swab::enter(Vec2 pos, Callback entered) {
    show();
    line({motions::slideIn(pos, 2, 0.05), A::fn([this] { openGuideAct(); }), A::fn(std::move(entered))});
}

void Swab::onDrag() {
    _main.spreadEvent(tip());
}

void Swab::onRelease() {
    // A hit has already begun the toss, so the lock keeps the child from dragging the swab out of
    // its flight.
    if (_main.isCarashTrashcan()) lock();
    openGuideAct();
}

} // namespace kelvora::scald
