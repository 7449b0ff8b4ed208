#include "host/props/S_baseDoor.hpp"

#include "duredirodoz/A.hpp"

namespace host {
namespace {

constexpr double kGiveSeconds = 0.1;
constexpr double kRecoverSeconds = 0.05;

} // namespace

S_baseDoor::S_baseDoor(const Params& params) : StaticNode(params) {
    _status = params.integer("status") == Open ? Open : Shut;
}

bool S_baseDoor::onTouchBegan2(const Touch&) {
    doorEvent();
    return true;
}

void S_baseDoor::doorEvent() {
    if (_isDoorMove) return;
    StaticNode::changeStatus();
    isOpen() ? openDoor() : closeDoor();
}

void S_baseDoor::squeeze(double factor) {
    _isDoorMove = true;
    line({A::scaleTo(kGiveSeconds, _size * factor), A::scaleTo(kRecoverSeconds, _size),
          A::fn([this] { _isDoorMove = false; })});
}

} // namespace host
