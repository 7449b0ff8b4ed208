#include "kelvora/app/hospital/node/medical/TubeHolder.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {

TubeHolder::TubeHolder(const Params& params, const char* key, int slots, bool takenAtFirst)
    : StaticNode(params), _key(key) {
    for (const double flag : params.numbers(key)) _flags.push_back(flag != 0);
    _flags.resize(slots, takenAtFirst);
}

void TubeHolder::occupy(int slot, Movable& tube) {
    _flags[slot - 1] = 1;
    tube._loc = slot;
    save(tube);
}

void TubeHolder::nodeTouchBegan(DynamicNode& item) {
    const int slot = std::exchange(item._loc, 0);
    if (slot >= 1 && slot <= slotCount()) _flags[slot - 1] = 0;
    save(item);
}

void TubeHolder::save(Movable& tube) {
    LifeTool::saveNodeInfo(tube, "loc", tube._loc);
    LifeTool::saveNodeInfo(*this, _key, _flags);
}

} // namespace kelvora::hospital
