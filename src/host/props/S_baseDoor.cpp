/*
 * Turns a tap into a change of `_status`, followed by `openDoor` or `closeDoor`, which derived
 * doors fill in. A motion run through `doorMotion` shuts out further taps until it ends.
 */
#include "host/props/S_baseDoor.hpp"

#include "duredirodoz/A.hpp"
#include "host/props/Squash.hpp"

namespace host {

S_baseDoor::S_baseDoor(const Params& params, int openStatus, Saving saving)
    : StaticNode(params), _openStatus(openStatus), _saving(saving) {
    // Any status but the open one means shut: with `openStatus` 2, a saved 0 becomes 1.
    if (params.integer("status") != openStatus) _status = openStatus == Open ? Shut : Open;
}

bool S_baseDoor::onTouchBegan2(const Touch&) {
    doorEvent();
    return true;
}

void S_baseDoor::doorEvent() {
    if (_isDoorMove) return;
    // The status changes first, so `isOpen` below already tells the new state.
    _saving == Saving::AtEachEvent ? StaticNode::changeStatus() : flipStatus();
    isOpen() ? openDoor() : closeDoor();
}

void S_baseDoor::doorMotion(Step motion) {
    _isDoorMove = true;
    line({std::move(motion), A::fn([this] { _isDoorMove = false; })});
}

void S_baseDoor::squeeze(double factor) {
    doorMotion(slamStep(_size, factor));
}

} // namespace host
