/*
 * Keeps a holder's slot flags and its tubes' slot numbers in step, changing and saving both when a
 * tube comes or goes.
 */
#include "kelvora/app/hospital/node/medical/TubeHolder.hpp"

#include "kelvora/app/hospital/node/PropKit.hpp"

namespace kelvora::hospital {

std::vector<int> TubeHolder::loadFlags(int slots, bool takenAtFirst) const {
    std::vector<int> flags;
    for (const double flag : _myInfo.params.numbers(_key)) flags.push_back(flag != 0);
    // A saved list of 1 for three slots becomes 1, 0, 0, or 1, 1, 1 with takenAtFirst; surplus
    // entries are cut off.
    flags.resize(slots, takenAtFirst);
    return flags;
}

void TubeHolder::occupy(int slot, Movable& tube) {
    tube._loc = slot;
    save(tube);
}

void TubeHolder::nodeTouchBegan(DynamicNode& item) {
    const int slot = std::exchange(item._loc, 0);
    // An item with slot 0 or a number beyond this holder frees nothing.
    if (slot >= 1 && slot <= slotCount()) (*_flags)[slot - 1] = 0;
    save(item);
}

void TubeHolder::save(Movable& tube) {
    LifeTool::saveNodeInfo(tube, "loc", tube._loc);
    LifeTool::saveNodeInfo(*this, _key, *_flags);
}

} // namespace kelvora::hospital
