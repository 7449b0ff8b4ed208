/*
 * Stands between the sheet and the stamp: the stamp's questions and reports arrive here and are
 * passed to the sheet. The finish goes the same way, and the stage is over once the sheet has
 * reached the middle.
 */
#include "kelvora/app/vision/node/Stamp.hpp"

#include "duredirodoz/U.hpp"
#include "duredirodoz/V.hpp"
#include "kelvora/app/vision/node/Papers.hpp"
#include "kelvora/app/vision/node/Seal.hpp"

namespace kelvora::vision {

void Stamp::onRender() {
    U::loadBg("vision/stamp/bg/1.png").to(*this);
    _papers = make<Papers>(*this).to(*this);
    _papers->p(-250, 270 + Y_OFFSET);
    _seal = make<Seal>(*this).to(*this);
    _seal->anchor(0.5, 0.2).p(750 + X_OFFSET, -230);
}

void Stamp::gameStart() {
    _papers->enterAct({320 + X_OFFSET, 270 + Y_OFFSET}, [this] {
        // Nested so that the stamp enters after the sheet, and touch is bound only when both are
        // in place.
        _seal->enterAct({750 + X_OFFSET, 120 + Y_OFFSET}, [this] { bindTouch(); });
    });
}

void Stamp::controlSealGuide(bool isOpen) {
    isOpen ? _papers->openGuideAct() : _papers->closeGuideAct();
}

bool Stamp::judgeSealPoint(Vec2 pos) const {
    return _papers->judgeSealPoint(pos);
}

void Stamp::correctEvent() {
    _papers->correctEvent();
}

void Stamp::finishEvent() {
    _papers->showIncentive([this] { gameOver(); });
}

} // namespace kelvora::vision
