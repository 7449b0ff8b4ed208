/*
 * Shows a glass door and leaves drops on it to the cabinet. It enters itself in the main layer's
 * table, where the cabinet looks up the doors, and has the cabinet look again after each opening
 * or shutting.
 */
#include "kelvora/app/hospital/node/furniture/cabinets/S_glassdoor.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"
#include "kelvora/app/hospital/node/furniture/cabinets/S_floor1cabinet3.hpp"

namespace kelvora::hospital {
namespace {

constexpr double kCloseScale = 0.96;

} // namespace

S_glassdoor::S_glassdoor(const Params& params) : S_baseDoor(params), _isFilpX(params.flag("isFilpX")) {
    _categoryName = "s_glassdoor";
}

void S_glassdoor::loadOther() {
    mainLayer()._glassDoorTbl.emplace_back(*this);
    showStatus();
}

Answer S_glassdoor::staticJudgeNode(Movable& node) {
    const Ref<S_floor1cabinet3>& cabinet = mainLayer()._floor1cabinet3;
    return cabinet ? cabinet->dealwithNode(*this, node) : Answer::Refused;
}

void S_glassdoor::openDoor() {
    soundEffect::playEffect("sfx26100041");
    showStatus();
    report();
}

void S_glassdoor::closeDoor() {
    soundEffect::playEffect("sfx26100042");
    showStatus();
    // Comes after showStatus, since the cabinet goes by the door's box, which the new picture and
    // anchor change.
    report();
    squeeze(kCloseScale);
}

void S_glassdoor::showStatus() {
    display(D::numbered("hospital/1/static/cabinet3/glass", _status)).flipX(_isFilpX);
    // The anchor changes sides: unflipped, the door hangs from its left edge when shut and its
    // right when open; flipped, the reverse.
    anchor(isOpen() == _isFilpX ? 0 : 1, 0.5);
}

void S_glassdoor::report() {
    if (const Ref<S_floor1cabinet3>& cabinet = mainLayer()._floor1cabinet3) cabinet->updateStutus();
}

} // namespace kelvora::hospital
