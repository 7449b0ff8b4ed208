#include "host/props/S_baseSink.hpp"

#include "host/items/D_cup.hpp"

namespace host {

void S_baseSink::waterFlowsOut() {
    _isOpen = true;
    if (!_waters.empty()) _waters.front().start();
    playWaterSound();
    cupFullWater();
}

void S_baseSink::stopWater() {
    // A two-state tap can raise the waves alone, and then there is no stream to end.
    if (!_waters.empty() && _waters.front()._openTag) _waters.front().stop();
    if (std::exchange(_isOpen, false)) stopWaterSound();
    if (_tap) _tap->openOrClose(Tap::Turn::Off);
    stopFloat();
}

void S_baseSink::nodeFloatingAct(int index, Movable& node) {
    Floating::bob(index, node);
}

void S_baseSink::cupFullWater() {
    for (D_cup* cup : childrenOf<D_cup>()) cup->canAppearWater(*this);
}

} // namespace host
